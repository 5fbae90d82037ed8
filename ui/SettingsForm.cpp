#include "SettingsForm.h"

#include "AppFont.h"
#include "AudioEngine.h"
#include "Error.h"
#include "ErrorBox.h"
#include "OpenDialog.h"
#include "SoundFontChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quenbrook {
namespace {

std::optional<QString> AskForSoundFont(QWidget* owner, const QString& inUse)
{
    QFileDialog dialog(owner);
    TOpenDialog design;
    // The SoundFont in use is where one looks for another, not whatever folder the program started in.
    if (!inUse.isEmpty())
        design.InitialDir = QFileInfo(inUse).absolutePath();
    design.Title = TSettingsForm::tr("Choose a SoundFont");
    design.Filter = TSettingsForm::tr("SoundFonts (*.sf2, *.sf3)") + QStringLiteral("|*.sf2;*.sf3");
    design.AllowMultiSelect = false;
    ConfigureFileDialog(dialog, design);
    if (!inUse.isEmpty())
        dialog.selectFile(inUse);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Once through the loop again is barely noticed as a loop; twice is what game soundtracks usually give.
constexpr int DefaultLoopsWhenOn = 2;

} // namespace

SoundFontDialogFunction& SoundFontDialogHook()
{
    static SoundFontDialogFunction hook = AskForSoundFont;
    return hook;
}

TSettingsForm::TSettingsForm(QWidget* owner, const TUserSettings& current, const QString& appPath)
    : QDialog(owner), AppPath(appPath), SoundFont(current.SoundFont), Original(current)
{
    CreateComponents();
    rbVariableBitrate->setChecked(!current.ConstantBitrate);
    rbConstantBitrate->setChecked(current.ConstantBitrate);
    edVbrQuality->setValue(current.VbrQuality);
    cbBitrate->setCurrentIndex(cbBitrate->findData(current.BitrateKbps));
    chkEvenLoudness->setChecked(current.EvenLoudness);
    edLoudnessTarget->setValue(current.LoudnessTargetLufs);
    chkLoops->setChecked(current.Loops > 0);
    edLoops->setValue(current.Loops > 0 ? current.Loops : DefaultLoopsWhenOn);
    edFadeSeconds->setValue(current.FadeSeconds);
    ShowSoundFont();
    UpdateStates();
}

void TSettingsForm::CreateComponents()
{
    setFont(DesignFont());
    setWindowTitle(tr("Settings"));
    setModal(true);

    gbSoundFont = new QGroupBox(tr("SoundFont"), this);
    lblSoundFont = new QLabel(gbSoundFont);
    lblSoundFont->setWordWrap(true);
    lblSoundFont->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSoundFont->setMinimumWidth(260);
    btnChooseSoundFont = new QPushButton(tr("Choose..."), gbSoundFont);
    btnDefaultSoundFont = new QPushButton(tr("Default"), gbSoundFont);
    btnDefaultSoundFont->setAccessibleDescription(tr("Use the SoundFont the program finds itself"));
    auto* soundFontButtons = new QVBoxLayout;
    soundFontButtons->addWidget(btnChooseSoundFont);
    soundFontButtons->addWidget(btnDefaultSoundFont);
    soundFontButtons->addStretch();
    auto* soundFontLayout = new QHBoxLayout(gbSoundFont);
    soundFontLayout->addWidget(lblSoundFont, 1);
    soundFontLayout->addLayout(soundFontButtons);

    gbQuality = new QGroupBox(tr("MP3 quality"), this);
    rbVariableBitrate = new QRadioButton(tr("Variable bit rate, quality:"), gbQuality);
    edVbrQuality = new QSpinBox(gbQuality);
    edVbrQuality->setRange(0, 9);
    edVbrQuality->setAccessibleName(tr("Quality, 0 best, 9 smallest"));
    auto* vbrHint = new QLabel(tr("0 best, 9 smallest"), gbQuality);
    rbConstantBitrate = new QRadioButton(tr("Constant bit rate:"), gbQuality);
    cbBitrate = new QComboBox(gbQuality);
    cbBitrate->setAccessibleName(tr("Constant bit rate"));
    for (const int kbps : ConstantBitrates())
        cbBitrate->addItem(tr("%1 kbit/s").arg(kbps), kbps);
    auto* qualityLayout = new QGridLayout(gbQuality);
    qualityLayout->addWidget(rbVariableBitrate, 0, 0);
    qualityLayout->addWidget(edVbrQuality, 0, 1);
    qualityLayout->addWidget(vbrHint, 0, 2);
    qualityLayout->addWidget(rbConstantBitrate, 1, 0);
    qualityLayout->addWidget(cbBitrate, 1, 1, 1, 2, Qt::AlignLeft);
    qualityLayout->setColumnStretch(2, 1);

    gbLoudness = new QGroupBox(tr("Loudness"), this);
    chkEvenLoudness = new QCheckBox(tr("Even loudness, target:"), gbLoudness);
    edLoudnessTarget = new QDoubleSpinBox(gbLoudness);
    edLoudnessTarget->setRange(quenbrook::AudioEngineSettings::LowestLoudnessTarget,
                               quenbrook::AudioEngineSettings::HighestLoudnessTarget);
    edLoudnessTarget->setDecimals(1);
    edLoudnessTarget->setSingleStep(1);
    edLoudnessTarget->setSuffix(QStringLiteral(" LUFS"));
    edLoudnessTarget->setAccessibleName(tr("Loudness target in LUFS"));
    auto* loudnessLayout = new QHBoxLayout(gbLoudness);
    loudnessLayout->addWidget(chkEvenLoudness);
    loudnessLayout->addWidget(edLoudnessTarget);
    loudnessLayout->addStretch();

    gbLoops = new QGroupBox(tr("Game music"), this);
    chkLoops = new QCheckBox(tr("Loop game music:"), gbLoops);
    chkLoops->setToolTip(tr("Songs with marked loops play their loop again, then fade out"));
    edLoops = new QSpinBox(gbLoops);
    edLoops->setRange(1, AudioEngineSettings::MostLoops);
    edLoops->setAccessibleName(tr("Extra passes of the loop"));
    auto* loopsThen = new QLabel(tr("times, then fade out over"), gbLoops);
    edFadeSeconds = new QDoubleSpinBox(gbLoops);
    edFadeSeconds->setRange(0, AudioEngineSettings::LongestFade);
    edFadeSeconds->setDecimals(1);
    edFadeSeconds->setSingleStep(1);
    edFadeSeconds->setAccessibleName(tr("Fade-out in seconds"));
    auto* fadeUnit = new QLabel(tr("seconds"), gbLoops);
    auto* loopsLayout = new QHBoxLayout(gbLoops);
    loopsLayout->addWidget(chkLoops);
    loopsLayout->addWidget(edLoops);
    loopsLayout->addWidget(loopsThen);
    loopsLayout->addWidget(edFadeSeconds);
    loopsLayout->addWidget(fadeUnit);
    loopsLayout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnOK->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbSoundFont);
    layout->addWidget(gbQuality);
    layout->addWidget(gbLoudness);
    layout->addWidget(gbLoops);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnChooseSoundFont, &QPushButton::clicked, this,
            [this] { RunHandler([this] { btnChooseSoundFontClick(); }); });
    connect(btnDefaultSoundFont, &QPushButton::clicked, this,
            [this] { RunHandler([this] { btnDefaultSoundFontClick(); }); });
    connect(rbVariableBitrate, &QRadioButton::toggled, this, [this] { UpdateStates(); });
    connect(chkEvenLoudness, &QCheckBox::toggled, this, [this] { UpdateStates(); });
    connect(chkLoops, &QCheckBox::toggled, this, [this] { UpdateStates(); });
}

void TSettingsForm::ShowSoundFont()
{
    const TSoundFontInUse inUse = SoundFontInUse(SoundFont, AppPath);
    QString text;
    if (inUse.Path.isEmpty())
        text = tr("No SoundFont: %1").arg(inUse.Error);
    else if (SoundFont.isEmpty())
        text = tr("Default: %1").arg(DescribeSoundFont(inUse.Path));
    else
        text = DescribeSoundFont(inUse.Path);
    lblSoundFont->setText(text);
    lblSoundFont->setToolTip(inUse.Path);
    lblSoundFont->setAccessibleName(tr("SoundFont in use"));
    lblSoundFont->setAccessibleDescription(inUse.Path.isEmpty() ? text : inUse.Path);
    btnDefaultSoundFont->setEnabled(!SoundFont.isEmpty());
}

void TSettingsForm::UpdateStates()
{
    edVbrQuality->setEnabled(rbVariableBitrate->isChecked());
    cbBitrate->setEnabled(rbConstantBitrate->isChecked());
    edLoudnessTarget->setEnabled(chkEvenLoudness->isChecked());
    edLoops->setEnabled(chkLoops->isChecked());
    edFadeSeconds->setEnabled(chkLoops->isChecked());
}

bool TSettingsForm::UseSoundFont(const QString& path)
{
    try {
        CheckSoundFont(path);
    } catch (const TError& error) {
        ShowErrorBox(tr("%1 cannot be used, the SoundFont stays as it was: %2")
                         .arg(QFileInfo(path).fileName(), error.Message()));
        return false;
    }
    SoundFont = path;
    ShowSoundFont();
    return true;
}

void TSettingsForm::btnChooseSoundFontClick()
{
    if (const std::optional<QString> chosen =
            SoundFontDialogHook()(this, SoundFontInUse(SoundFont, AppPath).Path))
        UseSoundFont(*chosen);
}

void TSettingsForm::btnDefaultSoundFontClick()
{
    SoundFont.clear();
    ShowSoundFont();
}

TUserSettings TSettingsForm::Chosen() const
{
    TUserSettings chosen = Original;
    chosen.SoundFont = SoundFont;
    chosen.ConstantBitrate = rbConstantBitrate->isChecked();
    chosen.VbrQuality = edVbrQuality->value();
    chosen.BitrateKbps = cbBitrate->currentData().toInt();
    chosen.EvenLoudness = chkEvenLoudness->isChecked();
    chosen.LoudnessTargetLufs = edLoudnessTarget->value();
    chosen.Loops = chkLoops->isChecked() ? edLoops->value() : 0;
    chosen.FadeSeconds = edFadeSeconds->value();
    return chosen;
}

} // namespace quenbrook
