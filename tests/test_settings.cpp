// The Settings dialog and what it changes: the SoundFont (chosen, refused, dropped), the output format and
// its quality, loudness and game-music loops, where they are stored, and Cancel.

#include "MainFormFixture.h"

#include "ImageButton.h"
#include "SettingsForm.h"
#include "SoundFontChoice.h"
#include "UserSettings.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using quenbrook::TMainForm;
using quenbrook::TSettingsForm;
using quenbrook::TUserSettings;

namespace {

// A small SoundFont given at build time; the expectations below show its file name as
// TimGM6mb.sf2.
const QString SmallFont = QStringLiteral(QUENBROOK_SMALL_SOUNDFONT);

// Uses the MainFormFixture members errors, messageBoxes, messageBoxAnswer, settingsDir,
// Settings(), Create() and Destroy().
class SettingsTest : public ::testing::Test, public MainFormFixture
{
  protected:
    // Runs after the test body and leaves a hook that fails any SoundFont dialog opened later. A
    // hook that captured a finished test's locals by reference, as in the broken-SoundFont test,
    // is therefore never left installed.
    ~SettingsTest() override
    {
        quenbrook::SoundFontDialogHook() = [](QWidget*, const QString&) {
            ADD_FAILURE() << "SoundFont dialog after the test";
            return std::optional<QString>{};
        };
    }

    // A file named like a SoundFont that is none.
    QString BrokenFont(const QString& name = QStringLiteral("broken.SF2"))
    {
        // Put in the fixture's settings folder, so nothing is written outside it.
        const QString path = settingsDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte count is passed explicitly so the zero bytes inside the literal are written
        // too, rather than writing stopping at the first one.
        file.write("RIFF\x10\0\0\0sfbkLIST this is no instrument bank", 44);
        return path;
    }
};

TEST_F(SettingsTest, ButtonIsShownUnderAboutWithoutMovingAnything)
{
    TMainForm& window = Create();
    window.show();
    EXPECT_TRUE(window.btnAdvanced->isVisible());
    EXPECT_EQ(window.btnAdvanced->text(), QStringLiteral("Settings..."));
    // QRect::bottom() is top + height - 1, so the + 1 lets the button start on the very next pixel
    // row below About.
    EXPECT_GE(window.btnAdvanced->y(), window.btnAbout->geometry().bottom() + 1);
    EXPECT_LE(window.btnAdvanced->geometry().bottom(), window.lstFilesToConvert->geometry().bottom());
    // Only visible direct children of the window are checked, with lblAddFiles left out of the
    // comparison.
    for (QWidget* other : window.findChildren<QWidget*>()) {
        if (other != window.btnAdvanced && other->parentWidget() == &window && other->isVisible() &&
            other != window.lblAddFiles) {
            EXPECT_FALSE(other->geometry().intersects(window.btnAdvanced->geometry()))
                << other->metaObject()->className();
        }
    }
}

TEST_F(SettingsTest, ChosenSoundFontIsShownStoredAndUsedByTheEngine)
{
    TMainForm& window = Create();
    // Held by unique_ptr so the form can be destroyed before the stored values are read and the
    // window is destroyed.
    auto owned = std::make_unique<TSettingsForm>(&window, window.Settings(), window.GetAppPath());
    TSettingsForm& form = *owned;
    // Either wording is accepted, as the program's own lookup may or may not find a SoundFont on
    // the machine running the test.
    EXPECT_TRUE(form.lblSoundFont->text().startsWith(QStringLiteral("Default: ")) ||
                form.lblSoundFont->text().startsWith(QStringLiteral("No SoundFont")));
    // "Default" stays disabled while no SoundFont of the user's own is chosen.
    EXPECT_FALSE(form.btnDefaultSoundFont->isEnabled());

    // Stands in for the file dialog and returns SmallFont as if the user picked it.
    quenbrook::SoundFontDialogHook() = [](QWidget*, const QString&) {
        return std::optional<QString>(SmallFont);
    };
    form.btnChooseSoundFont->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(form.lblSoundFont->text().startsWith(QStringLiteral("TimGM6mb.sf2, ")))
        << form.lblSoundFont->text().toStdString();
    EXPECT_TRUE(form.lblSoundFont->text().contains(QStringLiteral("MiB")));
    EXPECT_TRUE(form.btnDefaultSoundFont->isEnabled());

    // Constant 192 kbps with even loudness off: the engine gets no loudness target, yet the -23 is
    // still stored.
    form.rbConstantBitrate->setChecked(true);
    form.cbBitrate->setCurrentIndex(form.cbBitrate->findData(192));
    form.chkEvenLoudness->setChecked(false);
    form.edLoudnessTarget->setValue(-23);
    window.ApplySettings(form.Chosen());

    EXPECT_EQ(window.Engine().Settings().soundFontPath, SmallFont.toStdString());
    EXPECT_FALSE(window.Engine().Settings().loudnessTarget.has_value());
    owned.reset();
    // Beside the launch counter, which keeps its own place.
    EXPECT_EQ(Settings().value("SoundFont/Path").toString(), SmallFont);
    EXPECT_EQ(Settings().value("Loudness/Enabled").toBool(), false);
    EXPECT_EQ(Settings().value("Loudness/Target").toDouble(), -23);
    // One start of the window so far, so the counter reads 1 after the settings were written.
    Destroy();
    EXPECT_EQ(Settings().value("UseCount").toInt(), 1);

    // A new window reads everything back from storage, including the bit rate choice and the
    // engine's SoundFont.
    TMainForm& again = Create();
    EXPECT_EQ(again.Settings().SoundFont, SmallFont);
    EXPECT_TRUE(again.Settings().ConstantBitrate);
    EXPECT_EQ(again.Settings().BitrateKbps, 192);
    // Constant bit rate turns into the encoder arguments -b 192.
    EXPECT_EQ(quenbrook::EncoderOptionsFor(again.Settings()), (std::vector<std::string>{"-b", "192"}));
    EXPECT_EQ(again.Engine().Settings().soundFontPath, SmallFont.toStdString());

    // "Default" goes back to the program's own lookup.
    TSettingsForm second(&again, again.Settings(), again.GetAppPath());
    // Returning to the default empties the form's choice.
    second.btnDefaultSoundFont->click();
    EXPECT_TRUE(second.Chosen().SoundFont.isEmpty());
}

TEST_F(SettingsTest, BrokenSoundFontIsRefusedWithTheReasonAndTheOldChoiceStays)
{
    TMainForm& window = Create();
    TUserSettings current = window.Settings();
    current.SoundFont = SmallFont;
    TSettingsForm form(&window, current, window.GetAppPath());
    const QString before = form.lblSoundFont->text();
    const QString broken = BrokenFont();
    QString startedAt;
    // Captures by reference; the fixture's destructor replaces this hook before those locals go
    // away.
    quenbrook::SoundFontDialogHook() = [&](QWidget*, const QString& inUse) {
        startedAt = inUse;
        return std::optional<QString>(broken);
    };
    form.btnChooseSoundFont->click();
    // The chooser starts at the SoundFont in use, in its folder.
    EXPECT_EQ(startedAt, SmallFont);
    // Exactly one error, naming the file, and either wording of the reason is accepted.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("broken.SF2 cannot be used"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("not a SoundFont file")) ||
                errors[0].contains(QStringLiteral("cannot be loaded")))
        << errors[0].toStdString();
    // A refused SoundFont changes neither the label nor the choice the form would hand back.
    EXPECT_EQ(form.lblSoundFont->text(), before);
    EXPECT_EQ(form.Chosen().SoundFont, SmallFont);
}

TEST_F(SettingsTest, CancelLeavesEverythingAsItWas)
{
    TMainForm& window = Create();
    const TUserSettings before = window.Settings();
    quenbrook::SoundFontDialogHook() = [](QWidget*, const QString&) {
        return std::optional<QString>(SmallFont);
    };
    bool seen = false;
    // The click on btnAdvanced blocks in the modal dialog. A zero-delay timer runs once that
    // dialog is up, so it finds the form as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        // A failed ASSERT only returns from the lambda; seen then stays false and the test fails
        // after the click.
        ASSERT_NE(form, nullptr);
        seen = true;
        // Changes the SoundFont, the MP3 mode, its quality and loudness, then cancels.
        form->btnChooseSoundFont->click();
        form->rbConstantBitrate->setChecked(true);
        form->edVbrQuality->setValue(0);
        form->chkEvenLoudness->setChecked(!form->chkEvenLoudness->isChecked());
        form->btnCancel->click();
    });
    window.btnAdvanced->click();
    EXPECT_TRUE(seen);
    // Cancel leaves the window's settings unchanged and writes no stored key.
    EXPECT_EQ(window.Settings(), before);
    EXPECT_FALSE(Settings().contains("SoundFont/Path"));
    EXPECT_FALSE(Settings().contains("Mp3/Mode"));
    // With nothing stored, the default MP3 setting gives -V5.
    EXPECT_EQ(quenbrook::EncoderOptionsFor(window.Settings()), (std::vector<std::string>{"-V5"}));
}

TEST_F(SettingsTest, OkTakesTheQualityAsTheCommandLineWouldGiveIt)
{
    TMainForm& window = Create();
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The dialog opens with the defaults: VBR quality 5, loudness on with target -16.
        EXPECT_EQ(form->edVbrQuality->value(), 5);
        EXPECT_EQ(form->edLoudnessTarget->value(), -16);
        EXPECT_TRUE(form->chkEvenLoudness->isChecked());
        form->edVbrQuality->setValue(2);
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    EXPECT_EQ(quenbrook::EncoderOptionsFor(window.Settings()), (std::vector<std::string>{"-V2"}));
    // OK with quality 2 gives -V2 on the command line and 2 stored under Mp3/Vbr.
    EXPECT_EQ(Settings().value("Mp3/Vbr").toInt(), 2);
}

TEST_F(SettingsTest, GameMusicLoopsReachTheEngineAreStoredAndCancelKeepsThem)
{
    TMainForm& window = Create();
    // 0 loops means off: songs play as written.
    EXPECT_EQ(window.Engine().Settings().loops, 0);
    // Off at first; turning it on offers two passes and the engine's fade.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->chkLoops->isChecked());
        EXPECT_FALSE(form->edLoops->isEnabled());
        EXPECT_FALSE(form->edFadeSeconds->isEnabled());
        // The defaults of 2 passes and an 8 s fade are shown even while their controls are
        // disabled.
        EXPECT_EQ(form->edLoops->value(), 2);
        EXPECT_EQ(form->edFadeSeconds->value(), 8);
        form->chkLoops->setChecked(true);
        EXPECT_TRUE(form->edLoops->isEnabled());
        EXPECT_TRUE(form->edFadeSeconds->isEnabled());
        form->edLoops->setValue(3);
        form->edFadeSeconds->setValue(4.5);
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    // OK hands 3 loops and a 4.5 s fade to the engine and stores both.
    EXPECT_EQ(window.Engine().Settings().loops, 3);
    EXPECT_EQ(window.Engine().Settings().fadeSeconds, 4.5);
    EXPECT_EQ(Settings().value("Loops/Count").toInt(), 3);
    EXPECT_EQ(Settings().value("Loops/FadeSeconds").toDouble(), 4.5);

    // Cancel after turning it off and changing the figures keeps the stored choice and the engine's.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->chkLoops->isChecked());
        EXPECT_EQ(form->edLoops->value(), 3);
        form->edLoops->setValue(50);
        form->edFadeSeconds->setValue(0);
        form->chkLoops->setChecked(false);
        form->btnCancel->click();
    });
    window.btnAdvanced->click();
    // Cancel after changing all three leaves the engine and the store as the previous OK left
    // them.
    EXPECT_EQ(window.Engine().Settings().loops, 3);
    EXPECT_EQ(window.Engine().Settings().fadeSeconds, 4.5);
    EXPECT_EQ(Settings().value("Loops/Count").toInt(), 3);

    // Turned off with OK, the songs play as written again; the fade is kept for next time.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->chkLoops->setChecked(false);
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    // Off is stored as a count of 0, while the fade of 4.5 stays stored.
    EXPECT_EQ(window.Engine().Settings().loops, 0);
    EXPECT_EQ(Settings().value("Loops/Count").toInt(), 0);
    EXPECT_EQ(Settings().value("Loops/FadeSeconds").toDouble(), 4.5);
    Destroy();

    // Stored figures out of range (edited by hand) read as off and the default fade.
    Settings().setValue("Loops/Count", 101);
    Settings().setValue("Loops/FadeSeconds", -1);
    TMainForm& again = Create();
    EXPECT_EQ(again.Settings().Loops, 0);
    EXPECT_EQ(again.Settings().FadeSeconds, 8);
    EXPECT_EQ(again.Engine().Settings().loops, 0);
}

TEST_F(SettingsTest, SoundAndPartsReachTheEngineAreStoredAndStemsOnlyForMp3)
{
    TMainForm& window = Create();
    EXPECT_EQ(window.Engine().Settings().effects, quenbrook::EffectsMode::Default);
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->chkStems->isEnabled());
        // The combo's item data is the enum's int value, so the lookup casts the enum to int.
        form->cbEffects->setCurrentIndex(
            form->cbEffects->findData(static_cast<int>(quenbrook::EffectsMode::File)));
        form->chkStems->setChecked(true);
        // A draft has no effects to choose.
        form->chkDraft->setChecked(true);
        EXPECT_FALSE(form->cbEffects->isEnabled());
        form->chkDraft->setChecked(false);
        EXPECT_TRUE(form->cbEffects->isEnabled());
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    EXPECT_EQ(window.Engine().Settings().effects, quenbrook::EffectsMode::File);
    // Standard because draft was unticked before OK.
    EXPECT_EQ(window.Engine().Settings().quality, quenbrook::RenderQuality::Standard);
    EXPECT_TRUE(window.Engine().Settings().stems.enabled);
    // The effects mode is stored as a word, here "file".
    EXPECT_EQ(Settings().value("Sound/Effects").toString(), QStringLiteral("file"));
    EXPECT_TRUE(Settings().value("Parts/Stems").toBool());

    // Stems are MP3s: another format leaves the choice stored but off for the engine.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // Choosing FLAC disables the stems box while it is still ticked.
        form->cbFormat->setCurrentIndex(
            form->cbFormat->findData(static_cast<int>(quenbrook::OutputFormat::Flac)));
        EXPECT_FALSE(form->chkStems->isEnabled());
        form->chkDraft->setChecked(true);
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    // The engine gets stems off while the stored choice stays on, ready for a return to MP3.
    EXPECT_FALSE(window.Engine().Settings().stems.enabled);
    EXPECT_EQ(window.Engine().Settings().quality, quenbrook::RenderQuality::Draft);
    EXPECT_TRUE(Settings().value("Parts/Stems").toBool());
    Destroy();

    // A stored word the program does not know reads as the default.
    Settings().setValue("Sound/Effects", "loud");
    TMainForm& again = Create();
    EXPECT_EQ(again.Settings().Effects, quenbrook::EffectsMode::Default);
    EXPECT_TRUE(again.Settings().DraftQuality);
}

TEST_F(SettingsTest, DroppedSoundFontIsOfferedAndCheckedFirst)
{
    TMainForm& window = Create();
    // Answering No leaves the SoundFont unchanged.
    messageBoxAnswer = quenbrook::MessageBoxResult::No;
    window.WMDropFiles({SmallFont});
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, QStringLiteral("Use the SoundFont TimGM6mb.sf2 for the conversions?"));
    EXPECT_TRUE(window.Settings().SoundFont.isEmpty());

    messageBoxAnswer = quenbrook::MessageBoxResult::Yes;
    window.WMDropFiles({SmallFont});
    EXPECT_EQ(window.Settings().SoundFont, SmallFont);
    // A dropped SoundFont is never added to the list of songs.
    EXPECT_EQ(window.lstFilesToConvert->topLevelItemCount(), 0);

    // Run through quenbrook::RunHandler, so the refusal ends up in errors as a message for the
    // user.
    quenbrook::RunHandler([&] { window.WMDropFiles({BrokenFont(QStringLiteral("other.sf3"))}); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("other.sf3 cannot be used"))) << errors[0].toStdString();
    EXPECT_EQ(window.Settings().SoundFont, SmallFont);
}

TEST_F(SettingsTest, SoundFontBehindALinkIsNamedWithTheFileItLeadsTo)
{
    const QString link = settingsDir.filePath(QStringLiteral("default-GM.sf2"));
    // QFile::link makes a symbolic link on Unix-like systems.
    ASSERT_TRUE(QFile::link(SmallFont, link));
    const QString described = quenbrook::DescribeSoundFont(link);
    // A link is described as its own name → the name of the file it leads to, followed by the size
    // in MiB.
    EXPECT_TRUE(described.startsWith(QStringLiteral("default-GM.sf2 → TimGM6mb.sf2, ")))
        << described.toStdString();
    EXPECT_TRUE(described.endsWith(QStringLiteral(" MiB"))) << described.toStdString();
    // A plain file's description has no arrow.
    EXPECT_FALSE(quenbrook::DescribeSoundFont(SmallFont).contains(QStringLiteral("→")));
}

// One format chosen in the dialog: only its choices can be edited; OK hands it to the engine and stores it
// where the next start reads it back.
struct FormatCase
{
    // The format the row chooses in the combo and expects the engine to get.
    quenbrook::OutputFormat format;
    // The word expected under Output/Format, also printed as the case's name.
    const char* storedName;
    // Makes the format's own choice differ from its default and checks the engine got it.
    std::function<void(TSettingsForm&)> choose;
    // Checks the engine's output settings, once after OK and again after a restart.
    std::function<void(const quenbrook::OutputSettings&)> check;
    // Its parent widget marks the group holding the format's controls; a control sharing that
    // parent counts as the format's own.
    std::function<QWidget*(TSettingsForm&)> ownControl;
};

// Names each parameterized case by its stored format word in gtest output.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.storedName;
}

class FormatSettingsTest : public SettingsTest, public ::testing::WithParamInterface<FormatCase>
{
};

using quenbrook::OutputFormat;
using quenbrook::OutputSettings;
using quenbrook::SampleStorage;

// The MP3 row's check is empty: it checks nothing in OutputSettings. FLAC item 1 is expected as
// Int24 and WAV item 2 as Float32.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatSettingsTest,
    ::testing::Values(
        FormatCase{OutputFormat::Mp3, "mp3", [](TSettingsForm& f) { f.edVbrQuality->setValue(3); },
                   [](const OutputSettings&) {}, [](TSettingsForm& f) { return f.edVbrQuality; }},
        FormatCase{OutputFormat::Ogg, "ogg", [](TSettingsForm& f) { f.edVorbisQuality->setValue(-1); },
                   [](const OutputSettings& o) { EXPECT_EQ(o.vorbisQuality, -1); },
                   [](TSettingsForm& f) { return f.edVorbisQuality; }},
        FormatCase{OutputFormat::Opus, "opus", [](TSettingsForm& f) { f.edOpusBitrate->setValue(24); },
                   [](const OutputSettings& o) { EXPECT_EQ(o.opusBitrateKbps, 24); },
                   [](TSettingsForm& f) { return f.edOpusBitrate; }},
        FormatCase{OutputFormat::Flac, "flac",
                   [](TSettingsForm& f) {
                       // FLAC level 8, differing from its default.
                       f.edFlacCompression->setValue(8);
                       f.cbFlacSamples->setCurrentIndex(1);
                       // FLAC holds no float samples, so it is not offered.
                       EXPECT_EQ(f.cbFlacSamples->count(), 2);
                   },
                   [](const OutputSettings& o) {
                       EXPECT_EQ(o.flacCompression, 8);
                       EXPECT_EQ(o.flacSamples, SampleStorage::Int24);
                   },
                   [](TSettingsForm& f) { return f.edFlacCompression; }},
        FormatCase{OutputFormat::Wav, "wav", [](TSettingsForm& f) { f.cbWavSamples->setCurrentIndex(2); },
                   [](const OutputSettings& o) { EXPECT_EQ(o.wavSamples, SampleStorage::Float32); },
                   [](TSettingsForm& f) { return f.cbWavSamples; }}));

TEST_P(FormatSettingsTest, ChosenFormatEnablesItsOwnChoicesReachesTheEngineAndIsStored)
{
    const FormatCase& c = GetParam();
    TMainForm& window = Create();
    // Every row starts from MP3, the default format.
    EXPECT_EQ(window.Engine().Settings().output.format, OutputFormat::Mp3);
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->cbFormat->currentText(), QStringLiteral("MP3"));
        form->cbFormat->setCurrentIndex(form->cbFormat->findData(static_cast<int>(c.format)));
        // Every format-specific control in the dialog, each checked against the chosen format.
        for (QWidget* control :
             {static_cast<QWidget*>(form->edVbrQuality), static_cast<QWidget*>(form->cbBitrate),
              static_cast<QWidget*>(form->edVorbisQuality), static_cast<QWidget*>(form->edOpusBitrate),
              static_cast<QWidget*>(form->edFlacCompression), static_cast<QWidget*>(form->cbFlacSamples),
              static_cast<QWidget*>(form->cbWavSamples)}) {
            // A control is the format's own when it shares a parent with ownControl.
            const bool own = control->parentWidget() == c.ownControl(*form)->parentWidget();
            // The MP3's constant bit rate waits for its radio button, as before.
            EXPECT_EQ(control->isEnabled(), own && control != form->cbBitrate)
                << control->accessibleName().toStdString();
            // isVisibleTo(form) checks visibility within the form, so other formats' controls must
            // be hidden, not only disabled.
            EXPECT_EQ(control->isVisibleTo(form), own) << control->accessibleName().toStdString();
        }
        c.choose(*form);
        form->btnOK->click();
    });
    window.btnAdvanced->click();
    EXPECT_EQ(window.Engine().Settings().output.format, c.format);
    c.check(window.Engine().Settings().output);
    EXPECT_EQ(Settings().value("Output/Format").toString(), QString::fromLatin1(c.storedName));
    // Kept so the restarted window can be compared with every choice as OK left it.
    const TUserSettings chosen = window.Settings();
    Destroy();

    TMainForm& again = Create();
    // A new window reads back the same settings and hands the same format choices to the engine.
    EXPECT_EQ(again.Settings(), chosen);
    EXPECT_EQ(again.Engine().Settings().output.format, c.format);
    c.check(again.Engine().Settings().output);
}

TEST_F(SettingsTest, StoredFormatChoicesOutOfRangeReadAsTheirDefaults)
{
    // Only the key is needed; each read below goes through ReadUserSettings without a window.
    const QString key = Create().GetRegistryKey();
    // Each entry alone must make the whole read equal the defaults. -1.5 is refused although the
    // Ogg row uses -1. Opus is refused at 23 and 511, yet kept at 510. "MP3 " is not taken as mp3,
    // and "float" is refused for FLAC, which offers no float samples.
    const std::pair<const char*, QVariant> edited[] = {
        {"Output/Format", QStringLiteral("aac")},
        {"Output/Format", QStringLiteral("MP3 ")},
        {"Ogg/Quality", -1.5},
        {"Ogg/Quality", QStringLiteral("best")},
        {"Opus/Bitrate", 23},
        {"Opus/Bitrate", 511},
        {"Flac/Level", 9},
        {"Flac/Level", -1},
        {"Flac/Samples", QStringLiteral("float")},
        {"Wav/Samples", QStringLiteral("32")},
    };
    // One value at a time, removed again afterwards, so each entry is tested without the others.
    for (const auto& [name, value] : edited) {
        SCOPED_TRACE(name);
        Settings().setValue(QString::fromLatin1(name), value);
        EXPECT_EQ(quenbrook::ReadUserSettings(key), TUserSettings{});
        Settings().remove(QString::fromLatin1(name));
    }
    // The edges themselves are kept.
    Settings().setValue("Ogg/Quality", 10);
    Settings().setValue("Opus/Bitrate", 510);
    Settings().setValue("Flac/Level", 0);
    Settings().setValue("Wav/Samples", QStringLiteral("float"));
    const TUserSettings read = quenbrook::ReadUserSettings(key);
    EXPECT_EQ(read.VorbisQuality, 10);
    EXPECT_EQ(read.OpusBitrateKbps, 510);
    EXPECT_EQ(read.FlacCompression, 0);
    EXPECT_EQ(read.WavSamples, SampleStorage::Float32);
}

} // namespace

// Tab goes top to bottom and reaches only the chosen format's controls, between the format and Loudness.
TEST_F(SettingsTest, TabReachesTheChosenFormatsControlsInReadingOrder)
{
    TMainForm& window = Create();
    TUserSettings current = window.Settings();
    current.Format = OutputFormat::Flac;
    // FLAC chosen, so its two controls must be the ones in the chain.
    TSettingsForm form(&window, current, window.GetAppPath());
    // Shown, because isVisible is false for a widget that was never shown.
    form.show();
    QList<QWidget*> chain;
    // Walks the focus chain once around, from the SoundFont button back to it.
    QWidget* next = form.btnChooseSoundFont;
    do {
        // A spin box's own line edit follows it in the chain but is the same stop.
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) &&
            qobject_cast<QAbstractSpinBox*>(next->parentWidget()) == nullptr)
            chain << next;
        next = next->nextInFocusChain();
    } while (next != form.btnChooseSoundFont);
    const QList<QWidget*> expected = {
        form.btnChooseSoundFont, form.cbFormat,         form.edFlacCompression, form.cbFlacSamples,
        form.chkEvenLoudness,    form.edLoudnessTarget, form.chkLoops};
    // Only the chain's start is compared; stops after chkLoops are not checked.
    EXPECT_EQ(chain.mid(0, expected.size()), expected);
}
