/*
 * Shows and edits a TUserSettings. The constructor builds the widgets and loads the current values
 * into them. Chosen reads the widgets back into a copy of the original, so fields the dialog does
 * not show keep their values. The format box and the stacked pages share one order, and
 * UpdateStates keeps the enabled states in step with the checks and the format. The SoundFont
 * choice is a path string, where empty means the default that SoundFontInUse finds. A new path
 * comes through SoundFontDialogHook and must pass CheckSoundFont before it is taken.
 */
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
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quenbrook {
namespace {

// Uses a plain QFileDialog, not TFilesAndFoldersDialog, set up by the same ConfigureFileDialog. It
// returns nullopt on Cancel or when nothing is selected.
std::optional<QString> AskForSoundFont(QWidget* owner, const QString& inUse)
{
    QFileDialog dialog(owner);
    TOpenDialog design;
    // The SoundFont in use is where one looks for another, not whatever folder the program started in.
    if (!inUse.isEmpty())
        design.InitialDir = QFileInfo(inUse).absolutePath();
    design.Title = TSettingsForm::tr("Choose a SoundFont");
    // The masks follow '|' so that QtNameFilters sees one pair. Because the masks are joined with
    // a space, "(*.sf2 *.sf3)" is not the description's own ending, so the filter reads
    // "SoundFonts (*.sf2, *.sf3) (*.sf2 *.sf3)".
    design.Filter = TSettingsForm::tr("SoundFonts (*.sf2, *.sf3)") + QStringLiteral("|*.sf2;*.sf3");
    design.AllowMultiSelect = false;
    ConfigureFileDialog(dialog, design);
    if (!inUse.isEmpty())
        dialog.selectFile(inUse);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first entry matters, because AllowMultiSelect is false and the dialog is in
    // ExistingFile mode.
    return dialog.selectedFiles().constFirst();
}

// This order must match the order in which CreateFormatChoices adds its pages, because
// UpdateStates uses the format box's index directly as the page index.
constexpr OutputFormat Formats[] = {OutputFormat::Mp3, OutputFormat::Ogg, OutputFormat::Opus,
                                    OutputFormat::Flac, OutputFormat::Wav};

QComboBox* SampleStorageBox(QWidget* page, bool withFloat)
{
    // Each item's data is its SampleStorage as an int, read back by Chosen. The FLAC box leaves
    // out float.
    auto* box = new QComboBox(page);
    box->addItem(TSettingsForm::tr("16-bit"), static_cast<int>(SampleStorage::Int16));
    box->addItem(TSettingsForm::tr("24-bit"), static_cast<int>(SampleStorage::Int24));
    if (withFloat)
        box->addItem(TSettingsForm::tr("32-bit float"), static_cast<int>(SampleStorage::Float32));
    return box;
}

void SelectData(QComboBox* box, int data)
{
    // findData returns -1 for a value the box lacks, and max then picks the first item. For
    // example, a stored Float32 in the FLAC box shows 16-bit.
    box->setCurrentIndex(std::max(box->findData(data), 0));
}

// A page's rows: a caption, its control and what the control's ends mean.
QGridLayout* PageLayout(QWidget* page)
{
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The hint column takes the spare width, so the captions and controls stay at their natural
    // widths.
    layout->setColumnStretch(2, 1);
    return layout;
}

void AddRow(QGridLayout* layout, QWidget* caption, QWidget* control, const QString& hint = {})
{
    // Each call appends a row after those already in the layout.
    const int row = layout->rowCount();
    layout->addWidget(caption, row, 0);
    // A control without a hint spans the hint's column, so a wide one does not push the other rows' hints.
    layout->addWidget(control, row, 1, 1, hint.isEmpty() ? 2 : 1, Qt::AlignLeft);
    if (!hint.isEmpty())
        layout->addWidget(new QLabel(hint, control->parentWidget()), row, 2);
    // The buddy lets the caption's mnemonic focus the control. Radio-button captions are not
    // labels, so they get no buddy.
    if (auto* label = qobject_cast<QLabel*>(caption))
        label->setBuddy(control);
}

// Once through the loop again is barely noticed as a loop; twice is what game soundtracks usually give.
constexpr int DefaultLoopsWhenOn = 2;

} // namespace

SoundFontDialogFunction& SoundFontDialogHook()
{
    // The same static-hook pattern as OpenDialogHook: AskForSoundFont unless a test replaces it.
    static SoundFontDialogFunction hook = AskForSoundFont;
    return hook;
}

TSettingsForm::TSettingsForm(QWidget* owner, const TUserSettings& current, const QString& appPath)
    : QDialog(owner), AppPath(appPath), SoundFont(current.SoundFont), Original(current)
{
    // The signals are connected inside CreateComponents, so the setters below may already call
    // UpdateStates. The final call covers values that fired no signal because they equalled the
    // widget's default.
    CreateComponents();
    SelectData(cbFormat, static_cast<int>(current.Format));
    rbVariableBitrate->setChecked(!current.ConstantBitrate);
    rbConstantBitrate->setChecked(current.ConstantBitrate);
    edVbrQuality->setValue(current.VbrQuality);
    cbBitrate->setCurrentIndex(cbBitrate->findData(current.BitrateKbps));
    edVorbisQuality->setValue(current.VorbisQuality);
    edOpusBitrate->setValue(current.OpusBitrateKbps);
    edFlacCompression->setValue(current.FlacCompression);
    SelectData(cbFlacSamples, static_cast<int>(current.FlacSamples));
    SelectData(cbWavSamples, static_cast<int>(current.WavSamples));
    chkEvenLoudness->setChecked(current.EvenLoudness);
    edLoudnessTarget->setValue(current.LoudnessTargetLufs);
    chkLoops->setChecked(current.Loops > 0);
    // Loops of 0 means off. The box is then unchecked, and the spin box shows 2 so that ticking it
    // starts there; Chosen turns the unchecked box back into 0.
    edLoops->setValue(current.Loops > 0 ? current.Loops : DefaultLoopsWhenOn);
    edFadeSeconds->setValue(current.FadeSeconds);
    cbEffects->setCurrentIndex(cbEffects->findData(static_cast<int>(current.Effects)));
    chkDraft->setChecked(current.DraftQuality);
    chkStems->setChecked(current.Stems);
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
    // Gives the word-wrapped path label a width to wrap against.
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

    CreateFormatChoices();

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
    // The range starts at 1 because zero loops is expressed by the unchecked box.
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

    gbSound = new QGroupBox(tr("Sound and parts"), this);
    auto* effectsCaption = new QLabel(tr("Reverb and chorus:"), gbSound);
    cbEffects = new QComboBox(gbSound);
    cbEffects->addItem(tr("As the SoundFont plays them"), static_cast<int>(EffectsMode::Default));
    cbEffects->addItem(tr("Only where the song asks for them"), static_cast<int>(EffectsMode::File));
    cbEffects->addItem(tr("None"), static_cast<int>(EffectsMode::Off));
    cbEffects->setAccessibleName(tr("Reverb and chorus"));
    effectsCaption->setBuddy(cbEffects);
    chkDraft = new QCheckBox(tr("Draft quality: faster, a little less clean, no reverb or chorus"), gbSound);
    chkStems = new QCheckBox(tr("Also write one file per part (stems)"), gbSound);
    chkStems->setToolTip(tr("Beside each MP3, a folder with one MP3 for each part that sounds"));
    auto* soundLayout = new QGridLayout(gbSound);
    soundLayout->addWidget(effectsCaption, 0, 0);
    soundLayout->addWidget(cbEffects, 0, 1, Qt::AlignLeft);
    soundLayout->addWidget(chkDraft, 1, 0, 1, 2);
    soundLayout->addWidget(chkStems, 2, 0, 1, 2);
    soundLayout->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    // Replaces the platform's button texts with this program's translations.
    btnOK->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbSoundFont);
    layout->addWidget(gbQuality);
    layout->addWidget(gbLoudness);
    layout->addWidget(gbLoops);
    layout->addWidget(gbSound);
    layout->addWidget(buttons);
    // The dialog takes the layout's size hint and cannot be resized, so it grows with longer
    // translations.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnChooseSoundFont, &QPushButton::clicked, this,
            [this] { RunHandler([this] { btnChooseSoundFontClick(); }); });
    connect(btnDefaultSoundFont, &QPushButton::clicked, this,
            [this] { RunHandler([this] { btnDefaultSoundFontClick(); }); });
    // Every change that affects which controls apply runs UpdateStates again.
    connect(cbFormat, &QComboBox::currentIndexChanged, this, [this] { UpdateStates(); });
    connect(rbVariableBitrate, &QRadioButton::toggled, this, [this] { UpdateStates(); });
    connect(chkEvenLoudness, &QCheckBox::toggled, this, [this] { UpdateStates(); });
    connect(chkLoops, &QCheckBox::toggled, this, [this] { UpdateStates(); });
    connect(chkDraft, &QCheckBox::toggled, this, [this] { UpdateStates(); });
}

void TSettingsForm::CreateFormatChoices()
{
    gbQuality = new QGroupBox(tr("Output"), this);
    auto* formatCaption = new QLabel(tr("Format:"), gbQuality);
    cbFormat = new QComboBox(gbQuality);
    cbFormat->setAccessibleName(tr("Output format"));
    for (const OutputFormat format : Formats)
        cbFormat->addItem(QString::fromUtf8(FormatDisplayName(format)), static_cast<int>(format));
    formatCaption->setBuddy(cbFormat);
    stkFormatChoices = new QStackedWidget(gbQuality);

    auto* mp3Page = new QWidget(stkFormatChoices);
    auto* mp3Layout = PageLayout(mp3Page);
    rbVariableBitrate = new QRadioButton(tr("Variable bit rate, quality:"), mp3Page);
    edVbrQuality = new QSpinBox(mp3Page);
    edVbrQuality->setRange(0, 9);
    edVbrQuality->setAccessibleName(tr("Quality, 0 best, 9 smallest"));
    AddRow(mp3Layout, rbVariableBitrate, edVbrQuality, tr("0 best, 9 smallest"));
    rbConstantBitrate = new QRadioButton(tr("Constant bit rate:"), mp3Page);
    cbBitrate = new QComboBox(mp3Page);
    cbBitrate->setAccessibleName(tr("Constant bit rate"));
    for (const int kbps : ConstantBitrates())
        cbBitrate->addItem(tr("%1 kbit/s").arg(kbps), kbps);
    AddRow(mp3Layout, rbConstantBitrate, cbBitrate);

    auto* oggPage = new QWidget(stkFormatChoices);
    edVorbisQuality = new QDoubleSpinBox(oggPage);
    edVorbisQuality->setRange(LowestVorbisQuality, HighestVorbisQuality);
    edVorbisQuality->setDecimals(1);
    edVorbisQuality->setSingleStep(1);
    edVorbisQuality->setAccessibleName(tr("Quality, -1 smallest, 10 best"));
    AddRow(PageLayout(oggPage), new QLabel(tr("Quality:"), oggPage), edVorbisQuality,
           tr("-1 smallest, 10 best"));

    auto* opusPage = new QWidget(stkFormatChoices);
    edOpusBitrate = new QSpinBox(opusPage);
    edOpusBitrate->setRange(LowestOpusBitrate, HighestOpusBitrate);
    edOpusBitrate->setSuffix(tr(" kbit/s"));
    edOpusBitrate->setAccessibleName(tr("Bit rate in kbit/s"));
    AddRow(PageLayout(opusPage), new QLabel(tr("Bit rate:"), opusPage), edOpusBitrate,
           tr("variable around it"));

    auto* flacPage = new QWidget(stkFormatChoices);
    auto* flacLayout = PageLayout(flacPage);
    edFlacCompression = new QSpinBox(flacPage);
    edFlacCompression->setRange(0, HighestFlacCompression);
    edFlacCompression->setAccessibleName(tr("Compression, 0 fastest, 8 smallest"));
    AddRow(flacLayout, new QLabel(tr("Compression:"), flacPage), edFlacCompression,
           tr("0 fastest, 8 smallest"));
    cbFlacSamples = SampleStorageBox(flacPage, false);
    cbFlacSamples->setAccessibleName(tr("Samples"));
    AddRow(flacLayout, new QLabel(tr("Samples:"), flacPage), cbFlacSamples);

    auto* wavPage = new QWidget(stkFormatChoices);
    cbWavSamples = SampleStorageBox(wavPage, true);
    cbWavSamples->setAccessibleName(tr("Samples"));
    AddRow(PageLayout(wavPage), new QLabel(tr("Samples:"), wavPage), cbWavSamples);

    // The pages are added in the order of Formats, one page per format.
    for (QWidget* page : {mp3Page, oggPage, opusPage, flacPage, wavPage})
        stkFormatChoices->addWidget(page);

    auto* qualityLayout = new QGridLayout(gbQuality);
    qualityLayout->addWidget(formatCaption, 0, 0);
    qualityLayout->addWidget(cbFormat, 0, 1, Qt::AlignLeft);
    // The stack spans all three columns and sits at the top, so a short page is not centred in the
    // space a taller one needs.
    qualityLayout->addWidget(stkFormatChoices, 1, 0, 1, 3, Qt::AlignTop);
    qualityLayout->setColumnStretch(2, 1);
}

OutputFormat TSettingsForm::ChosenFormat() const
{
    return static_cast<OutputFormat>(cbFormat->currentData().toInt());
}

void TSettingsForm::ShowSoundFont()
{
    // SoundFontInUse resolves the empty default or the chosen path. An empty Path means nothing
    // usable was found, and its Error is shown. A chosen path is described plainly, and a found
    // default gets the "Default:" prefix.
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
    // Default is offered only while an explicit SoundFont is set.
    btnDefaultSoundFont->setEnabled(!SoundFont.isEmpty());
}

void TSettingsForm::UpdateStates()
{
    // The shown page follows the format box's index, and every other page is disabled.
    stkFormatChoices->setCurrentIndex(cbFormat->currentIndex());
    for (int page = 0; page < stkFormatChoices->count(); ++page)
        stkFormatChoices->widget(page)->setEnabled(page == cbFormat->currentIndex());
    edVbrQuality->setEnabled(rbVariableBitrate->isChecked());
    cbBitrate->setEnabled(rbConstantBitrate->isChecked());
    edLoudnessTarget->setEnabled(chkEvenLoudness->isChecked());
    edLoops->setEnabled(chkLoops->isChecked());
    edFadeSeconds->setEnabled(chkLoops->isChecked());
    cbEffects->setEnabled(!chkDraft->isChecked());
    // Stems apply to MP3 only. While the check is disabled, Chosen keeps the original Stems value.
    const bool mp3 = static_cast<OutputFormat>(cbFormat->currentData().toInt()) == OutputFormat::Mp3;
    chkStems->setEnabled(mp3);
    chkStems->setAccessibleDescription(mp3 ? QString() : tr("Stems are written as MP3s only"));
}

bool TSettingsForm::UseSoundFont(const QString& path)
{
    try {
        // A file that fails CheckSoundFont leaves SoundFont untouched, shows an error box, and
        // returns false.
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
    // The dialog opens at the SoundFont in use, which is the found default when none is chosen.
    // Cancel changes nothing.
    if (const std::optional<QString> chosen =
            SoundFontDialogHook()(this, SoundFontInUse(SoundFont, AppPath).Path))
        UseSoundFont(*chosen);
}

void TSettingsForm::btnDefaultSoundFontClick()
{
    // An empty path means the default, so ShowSoundFont shows "Default: ..." and disables this
    // button.
    SoundFont.clear();
    ShowSoundFont();
}

TUserSettings TSettingsForm::Chosen() const
{
    // Starting from Original keeps every field the dialog does not edit.
    TUserSettings chosen = Original;
    chosen.SoundFont = SoundFont;
    chosen.Format = ChosenFormat();
    chosen.ConstantBitrate = rbConstantBitrate->isChecked();
    chosen.VbrQuality = edVbrQuality->value();
    chosen.BitrateKbps = cbBitrate->currentData().toInt();
    chosen.VorbisQuality = edVorbisQuality->value();
    chosen.OpusBitrateKbps = edOpusBitrate->value();
    chosen.FlacCompression = edFlacCompression->value();
    chosen.FlacSamples = static_cast<SampleStorage>(cbFlacSamples->currentData().toInt());
    chosen.WavSamples = static_cast<SampleStorage>(cbWavSamples->currentData().toInt());
    chosen.EvenLoudness = chkEvenLoudness->isChecked();
    chosen.LoudnessTargetLufs = edLoudnessTarget->value();
    // The loop count is kept only when the box is checked; the fade length is saved either way.
    chosen.Loops = chkLoops->isChecked() ? edLoops->value() : 0;
    chosen.FadeSeconds = edFadeSeconds->value();
    chosen.Effects = static_cast<EffectsMode>(cbEffects->currentData().toInt());
    chosen.DraftQuality = chkDraft->isChecked();
    // A choice the dialog could not offer stays as it was, for when it can again.
    if (chkStems->isEnabled())
        chosen.Stems = chkStems->isChecked();
    return chosen;
}

} // namespace quenbrook
