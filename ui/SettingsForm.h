#pragma once

#include "UserSettings.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace quenbrook {

// The modal Settings dialog: the SoundFont, the output format with its quality, even loudness and
// game-music loops. It edits a copy; the caller takes Chosen() only when the dialog is accepted, so Cancel
// leaves everything as it was.
class TSettingsForm : public QDialog
{
    Q_OBJECT

  public:
    // `appPath`: the program's folder, where the default SoundFont is looked for first.
    TSettingsForm(QWidget* owner, const TUserSettings& current, const QString& appPath);

    TUserSettings Chosen() const;

    QGroupBox* gbSoundFont;
    QLabel* lblSoundFont;
    QPushButton* btnChooseSoundFont;
    QPushButton* btnDefaultSoundFont;
    QGroupBox* gbQuality;
    QComboBox* cbFormat; // its items' data: the OutputFormat
    // One page of choices per format, in cbFormat's order; only the chosen format's page is enabled.
    QStackedWidget* stkFormatChoices;
    QRadioButton* rbVariableBitrate;
    QSpinBox* edVbrQuality;
    QRadioButton* rbConstantBitrate;
    QComboBox* cbBitrate;
    QDoubleSpinBox* edVorbisQuality;
    QSpinBox* edOpusBitrate;
    QSpinBox* edFlacCompression;
    QComboBox* cbFlacSamples; // its items' data: the SampleStorage
    QComboBox* cbWavSamples;
    QGroupBox* gbLoudness;
    QCheckBox* chkEvenLoudness;
    QDoubleSpinBox* edLoudnessTarget;
    QGroupBox* gbLoops;
    QCheckBox* chkLoops;
    QSpinBox* edLoops;
    QDoubleSpinBox* edFadeSeconds;
    QGroupBox* gbSound;
    QComboBox* cbEffects;
    QCheckBox* chkDraft;
    QCheckBox* chkStems;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnChooseSoundFontClick();
    void btnDefaultSoundFontClick();
    // Takes `path` as the SoundFont when it passes the check; otherwise says why and keeps the old one.
    bool UseSoundFont(const QString& path);

  private:
    void CreateComponents();
    void CreateFormatChoices();
    OutputFormat ChosenFormat() const;
    void ShowSoundFont();
    void UpdateStates();

    QString AppPath;
    QString SoundFont; // the pending choice; empty for the default
    TUserSettings Original;
};

// Asks for a SoundFont file, starting at `inUse` (the SoundFont in use, chosen or found; empty when there is
// none); nothing on Cancel. Tests replace it to choose without a dialog.
using SoundFontDialogFunction = std::function<std::optional<QString>(QWidget* owner, const QString& inUse)>;
SoundFontDialogFunction& SoundFontDialogHook();

} // namespace quenbrook
