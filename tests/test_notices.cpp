// Notices and web links: the first-run offer and the page opened at exit, the About box, the web-site
// button and the banner, and the message box's mapping of kinds and button sets.

#include "MainFormFixture.h"

#include "ApplicationTitle.h"
#include "FirstRunOffer.h"
#include "WebLinks.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using quenbrook::TMainForm;
namespace Flag = quenbrook::MessageBoxFlag;
namespace Result = quenbrook::MessageBoxResult;

namespace {

// The offer is picked out among the recorded message boxes by exact match with this text, where
// "\r\r" parts the paragraphs; AboutBox checks that DisplayText turns it into exactly one blank
// line.
const QString OfferText =
    "The professional version of this converter offers an extremely high quality of "
    "conversion and other great features. You can upgrade to this version for only $9.95."
    "\r\rWould you like to learn more about the professional version?";

// What the test does once the window is active: nothing, a click on the banner, or About followed
// by two rounds of taking activation away and giving it back.
enum class Then { Nothing, BannerClick, AboutAndReactivate };

// One launch: answer is the canned reply given to every message box, offers is the number of offer
// boxes expected, and the two lists are the pages opened before Destroy and during it.
struct OfferRow
{
    const char* name;
    bool firstLaunch;
    int answer;
    Then then;
    int offers;
    QStringList whileRunning; // "home" or "pro", in order
    QStringList atExit;
};

// Lets gtest name a failing row by its name.
void PrintTo(const OfferRow& row, std::ostream* os)
{
    *os << row.name;
}

class OfferTable : public ::testing::TestWithParam<OfferRow>, public MainFormFixture
{
  public:
    // Turns the shell calls in [from, to) into "home" or "pro", or the raw target for any other
    // page, so an unexpected link shows in the failure; each call must be an "open".
    QStringList Opened(std::size_t from, std::size_t to) const
    {
        QStringList pages;
        for (std::size_t i = from; i < to; ++i) {
            EXPECT_EQ(shellCalls[i].verb, "open");
            pages << (shellCalls[i].target == quenbrook::HomePageUrl()     ? "home"
                      : shellCalls[i].target == quenbrook::ProEditionUrl() ? "pro"
                                                                           : shellCalls[i].target);
        }
        return pages;
    }

    // Takes the activation away to another window of the program and brings it back.
    static void Reactivate(TMainForm& window)
    {
        // A failed wait ends only this helper; gtest still records the failure.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_P(OfferTable, OfferAndExitPage)
{
    const OfferRow& row = GetParam();
    // A stored use count stands for an earlier launch; the SecondLaunch row expects no offer then.
    if (!row.firstLaunch)
        Settings().setValue("UseCount", 1);
    // Set before Create so any box the form shows while starting up gets this reply.
    messageBoxAnswer = row.answer;
    TMainForm& window = Create();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (row.then == Then::BannerClick)
        QTest::mouseClick(window.imgGetProfessionalVersion, Qt::LeftButton);
    if (row.then == Then::AboutAndReactivate) {
        QTest::mouseClick(window.btnAbout, Qt::LeftButton);
        // The row still expects a single offer, so regaining activation after About must not show
        // it again.
        Reactivate(window);
        Reactivate(window);
    }

    // Every offer box must carry the program's title and an information icon with Yes and No.
    int offers = 0;
    for (const MessageBoxCall& box : messageBoxes) {
        if (box.text == OfferText) {
            ++offers;
            EXPECT_EQ(box.title, "Quenbrook");
            EXPECT_EQ(box.flags, Flag::IconInformation | Flag::YesNo);
        }
    }
    // A distributor's build offers nothing and opens no page by itself; the banner still works.
    const int expectedOffers = quenbrook::FirstRunOffer ? row.offers : 0;
    // Without the first-run offer, only a banner click opens a page, and it is the professional
    // one.
    const QStringList whileRunning = quenbrook::FirstRunOffer        ? row.whileRunning
                                     : row.then == Then::BannerClick ? QStringList{"pro"}
                                                                     : QStringList{};
    EXPECT_EQ(offers, expectedOffers);
    // Tag is 0 when no offer was shown, 2 when it was answered Yes and 1 otherwise: FirstLaunchYes
    // gives 2, FirstLaunchNo and BoxNotShown 1, SecondLaunch 0.
    EXPECT_EQ(window.Tag, expectedOffers == 0 ? 0 : row.answer == Result::Yes ? 2 : 1);
    // Calls made up to here count as made while running; the rest come from Destroy.
    const std::size_t running = shellCalls.size();
    EXPECT_EQ(Opened(0, running), whileRunning);
    Destroy();
    EXPECT_EQ(Opened(running, shellCalls.size()), quenbrook::FirstRunOffer ? row.atExit : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Notices, OfferTable,
    ::testing::Values(
        OfferRow{"FirstLaunchYes", true, Result::Yes, Then::Nothing, 1, {"pro"}, {"home"}},
        OfferRow{"FirstLaunchNo", true, Result::No, Then::Nothing, 1, {}, {"pro"}},
        OfferRow{"BoxNotShown", true, Result::None, Then::Nothing, 1, {}, {"pro"}},
        OfferRow{"NoThenBanner", true, Result::No, Then::BannerClick, 1, {"pro"}, {"pro"}},
        OfferRow{"SecondLaunch", false, Result::Yes, Then::BannerClick, 0, {"pro"}, {}},
        OfferRow{"ReactivationAfterAbout", true, Result::No, Then::AboutAndReactivate, 1, {}, {"pro"}}),
    [](const auto& info) { return std::string(info.param.name); });

class NoticesTest : public ::testing::Test, public MainFormFixture
{
};

TEST_F(NoticesTest, AboutBox)
{
    TMainForm& window = Create();
    window.Tag = 1; // no offer in the way
    QTest::mouseClick(window.btnAbout, Qt::LeftButton);
    ASSERT_EQ(messageBoxes.size(), 1u);
    // "\r" breaks lines in the box's text; DisplayText turns it into "\n".
    EXPECT_EQ(messageBoxes[0].text, QString("Quenbrook 1.0\rCopyright \u00A9 2026 Varnlee"));
    EXPECT_EQ(messageBoxes[0].title, "Quenbrook");
    EXPECT_EQ(messageBoxes[0].flags, Flag::IconInformation | Flag::Ok);
    EXPECT_EQ(quenbrook::DisplayText(messageBoxes[0].text),
              QString("Quenbrook 1.0\nCopyright \u00A9 2026 Varnlee"));
    EXPECT_EQ(quenbrook::DisplayText(OfferText).count("\n\n"), 1);
}

TEST_F(NoticesTest, WebSiteButtonAndBanner)
{
    // A use count of 5 keeps the first-run offer away, and Tag staying 0 shows that neither click
    // touches it.
    Settings().setValue("UseCount", 5);
    TMainForm& window = Create();
    QTest::mouseClick(window.btnWebSite, Qt::LeftButton);
    QTest::mouseClick(window.imgGetProfessionalVersion, Qt::LeftButton);
    EXPECT_EQ(shellCalls, (std::vector<ShellCall>{{"open", quenbrook::HomePageUrl()},
                                                  {"open", quenbrook::ProEditionUrl()}}));
    EXPECT_EQ(window.Tag, 0);
    EXPECT_EQ(quenbrook::ProEditionUrl(), quenbrook::HomePageUrl() + "ferrowind.html");
}

// Only OK, Yes with No, and Yes with No and Cancel map to a button flag in these rows; OK with
// Cancel, Yes alone and no buttons add none, mtCustom adds no icon, and mtConfirmation with OK
// gives 0.
struct FlagRow
{
    std::uint8_t kind;
    quenbrook::TMsgDlgButtons buttons;
    unsigned flags;
};

class MessageBoxTable : public ::testing::TestWithParam<FlagRow>
{
};

TEST_P(MessageBoxTable, KindAndButtonSet)
{
    EXPECT_EQ(quenbrook::MessageBoxFlags(GetParam().kind, GetParam().buttons), GetParam().flags);
}

using namespace quenbrook;
INSTANTIATE_TEST_SUITE_P(Notices, MessageBoxTable,
                         ::testing::Values(FlagRow{mtWarning, mbOK, Flag::IconWarning | Flag::Ok},
                                           FlagRow{mtError, mbYes | mbNo, Flag::IconError | Flag::YesNo},
                                           FlagRow{mtInformation, mbYes | mbNo | mbCancel,
                                                   Flag::IconInformation | Flag::YesNoCancel},
                                           FlagRow{mtConfirmation, mbOK, 0},
                                           FlagRow{mtCustom, mbYes | mbNo, Flag::YesNo},
                                           FlagRow{mtInformation, mbOK | mbCancel, Flag::IconInformation},
                                           FlagRow{mtWarning, mbYes, Flag::IconWarning},
                                           FlagRow{mtError, 0, Flag::IconError}));

TEST_F(NoticesTest, MessageBoxTitleIsReadWhenShown)
{
    // The title is restored before any ASSERT so that a failure cannot leave it renamed for later
    // tests.
    const QString saved = ApplicationTitle();
    SetApplicationTitle("Renamed");
    messageBoxAnswer = Result::Cancel;
    EXPECT_EQ(ShowMessageBox("Text", mtWarning, mbOK | mbCancel), Result::Cancel);
    SetApplicationTitle(saved);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].title, "Renamed");
    // OK with Cancel has no button flag of its own, as in the table, so only the icon remains.
    EXPECT_EQ(messageBoxes[0].flags, Flag::IconWarning);
}

} // namespace
