// The feedback, rating, invitation and message dialogs driven through their buttons.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/shell/ShellDialogs.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::ShellScope;

// Opens a dialog by id with an optional argument and gives it three frames to appear. An empty
// std::any stands for no argument. A failed opening is only noted, so callers check the pointer
// before using it.
template <class T>
T* OpenDialog(ShellScope& scope, UIFormId id, std::any arg = {}) {
    EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, static_cast<int>(id), std::move(arg)).has_value());
    scope.h.Frames(3);
    return scope.Form<T>(id);
}

// The message dialog's text, then the dialog dismissed (the dialogs' group shows one at a time).
std::string MessageShown(ShellScope& scope) {
    auto* msg = scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    const std::string text = msg != nullptr ? msg->mMessageTxt->GetText() : std::string("<none>");
    if (msg != nullptr) {
        msg->OnMsgDialogEvent();
        scope.h.Frames(2);
    }
    return text;
}

TEST(SuggestForm, FeedbackReachesAnalyticsOncePerProfileAndOnlyOnline) {
    ShellScope scope("feedback");
    scope.InstallPlatform(true);
    const std::string thanks = scope.localization->GetString("HOME.Thanksfeedback");
    auto* form = OpenDialog<SuggestForm_Russian>(scope, UIFormId::SuggestForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_SuggestItems[0].Txt->GetText(), "Too many ads");
    // Nothing ticked, nothing typed: thanks, no event.
    form->OnBtnSendClick();
    // The frames let the feedback form close and the thanks appear; MessageShown then reads and
    // dismisses it so that the next form can open.
    scope.h.Frames(3);
    EXPECT_FALSE(scope.IsOpen(UIFormId::SuggestForm));
    EXPECT_EQ(MessageShown(scope), thanks);
    EXPECT_EQ(scope.analytics.Count("Main_Open_suggest_txt"), 0);

    // Offline: thanks, no event.
    scope.InstallPlatform(false);
    form = OpenDialog<SuggestForm_Russian>(scope, UIFormId::SuggestForm);
    ASSERT_NE(form, nullptr);
    // An option is ticked so that the message isn't empty, which leaves being offline as the only
    // reason for sending nothing.
    form->m_SuggestItems[1].Tog->SetIsOn(true);
    form->OnBtnSendClick();
    scope.h.Frames(3);
    EXPECT_EQ(scope.analytics.Count("Main_Open_suggest_txt"), 0);
    EXPECT_EQ(MessageShown(scope), thanks);

    // Online with A and C ticked and a word typed: one event with the message.
    scope.InstallPlatform(true);
    form = OpenDialog<SuggestForm_Russian>(scope, UIFormId::SuggestForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->m_Sugs[1]);  // every opening starts unticked
    form->m_SuggestItems[0].Tog->SetIsOn(true);
    form->m_SuggestItems[2].Tog->SetIsOn(true);
    form->m_InputField->SetText("slow");
    form->OnBtnSendClick();
    scope.h.Frames(3);
    // A fatal check, since params.back() below would be undefined on an empty list. A count of 1
    // also shows that the empty and the offline attempts didn't use up the profile's one feedback.
    ASSERT_EQ(scope.analytics.Count("Main_Open_suggest_txt"), 1);
    const auto& params = scope.analytics.params.back();
    ASSERT_NE(params.find("suggestion_txt"), params.end());
    EXPECT_EQ(params.at("suggestion_txt"), "OPTION_A,OPTION_C,slow");
    // This mark in the player data is what separates the next attempt from this one: that attempt
    // is online and has text, yet the event count stays at 1.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayerData->HasFeedBack(), 1);
    EXPECT_EQ(MessageShown(scope), thanks);

    // A second feedback only thanks.
    form = OpenDialog<SuggestForm_Russian>(scope, UIFormId::SuggestForm);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->m_InputField->GetText().empty());
    form->m_InputField->SetText("again");
    form->OnBtnSendClick();
    scope.h.Frames(3);
    EXPECT_EQ(scope.analytics.Count("Main_Open_suggest_txt"), 1);
    EXPECT_EQ(MessageShown(scope), thanks);
}

TEST(QVRateForm, StarsRateThankAndCloseAfterOneAndAHalfSecondsEvenWhilePaused) {
    ShellScope scope("rating");
    scope.InstallPlatform(true);
    struct Case {
        int stars;
        bool paused;
    };
    // The second case stops the game clock, so the closing delay must run on unscaled time to
    // pass.
    for (const Case c : {Case{3, false}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        auto* form = OpenDialog<QVRateForm_Russian>(scope, UIFormId::RateForm);
        ASSERT_NE(form, nullptr);
        // Guards the indexing of stars 0 to 4 below.
        ASSERT_GE(form->starBtns.size(), 5u);
        EXPECT_TRUE(form->escBtn->gameObject().ActiveSelf());
        EXPECT_FALSE(form->thanksTxt->ActiveSelf());
        // The recorded events add up over both cases, so the count is compared with its value
        // before the click.
        const int events = scope.analytics.Count("Main_Open_RATE_stars");
        if (c.paused) engine::Time::SetTimeScale(0.0f);
        // Stars count from 1 and buttons from 0: three stars press index 2 and must light indexes
        // 0, 1 and 2.
        form->starBtns[static_cast<std::size_t>(c.stars - 1)]->onClick.Invoke();
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(form->starBtns[i]->transform().Find("Star")->gameObject().ActiveSelf(),
                      static_cast<int>(i) < c.stars);
        }
        EXPECT_EQ(scope.analytics.Count("Main_Open_RATE_stars"), events + 1);
        EXPECT_EQ(scope.analytics.params.back().at("suggestion_txt"), std::to_string(c.stars));
        EXPECT_FALSE(form->escBtn->gameObject().ActiveSelf());
        EXPECT_TRUE(form->thanksTxt->ActiveSelf());
        // The two waits bracket the delay of 1.5 seconds: still open after 1.3, closed after 1.7.
        scope.h.Seconds(1.3f);
        EXPECT_TRUE(scope.IsOpen(UIFormId::RateForm));
        scope.h.Seconds(0.4f);
        EXPECT_FALSE(scope.IsOpen(UIFormId::RateForm));
        // The time scale is global, so it is restored before the next case or test runs.
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(form->stars, c.stars);
    }
    EXPECT_EQ(scope.analytics.Count("Main_Open_RATE_show"), 2);
}

TEST(JoinDCForm, TheInvitationOpensOnlyAWebLinkFromConfiguration) {
    ShellScope scope("invite");
    scope.InstallPlatform(true);
    std::vector<std::string> opened;
    // The opener records each address instead of opening it, so the test can see exactly which
    // links got through.
    PlatformComponent::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* link :
         {"https://chat.example/invite/party", "javascript:alert(1)", "file:///etc/passwd", ""}) {
        SCOPED_TRACE(link);
        // The link is set anew for each round before the dialog opens.
        Constant::SetDCLink(link);
        auto* form = OpenDialog<JoinDCForm_Russian>(scope, UIFormId::JoinDCForm);
        ASSERT_NE(form, nullptr);
        form->OnBtnGoClick();
        scope.h.Frames(2);
        EXPECT_FALSE(scope.IsOpen(UIFormId::JoinDCForm));
    }
    // Comparing the whole list shows that the https link was opened once and that the script and
    // file links never reached the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://chat.example/invite/party"});
    // The click is reported for each of the four links, whether or not it was opened.
    EXPECT_EQ(scope.analytics.Count("Main_Open_discordGO_click"), 4);
    auto* form = OpenDialog<JoinDCForm_Russian>(scope, UIFormId::JoinDCForm);
    form->OnBtnEscClick();
    scope.h.Frames(2);
    EXPECT_FALSE(scope.IsOpen(UIFormId::JoinDCForm));
    // Leaving by the close button opens nothing, so the list keeps its single entry.
    EXPECT_EQ(opened.size(), 1u);
}

TEST(MsgDialogForm, ShowsItsTextVerbatimKeepsItWithoutArgumentAndClosesOnItsButton) {
    ShellScope scope("message");
    // The line break checks that the text is shown as given, without being joined into one line or
    // looked up as a key.
    const std::string text = "First line\nSecond line";
    auto* form = OpenDialog<MsgDialogForm_Russian>(scope, UIFormId::MsgDialog, text);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->mMessageTxt->GetText(), text);
    form->OnMsgDialogEvent();
    scope.h.Frames(2);
    EXPECT_FALSE(scope.IsOpen(UIFormId::MsgDialog));
    // Opening without an argument must leave the earlier text in place, not blank it.
    form = OpenDialog<MsgDialogForm_Russian>(scope, UIFormId::MsgDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->mMessageTxt->GetText(), text);
}

}  // namespace
}  // namespace QV::Main
