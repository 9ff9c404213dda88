// The frame's forms opened through the real opener and drawn off-screen as PNG, with the children their code
// binds present.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/forms/QVChooseAIDifficult_Russian.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

TEST(FrameFormsRenderTest, EachFrameFormOpensWithItsChildrenAndIsDrawn) {
    GameFrameFixture f;
    testsupport::LogCapture log;
    struct Shot {
        UIFormId id;
        std::any arg;
        float wait;
        const char* name;
    };
    const Shot shots[] = {
        {UIFormId::CountDown, CountdownOption::WaitBannerFinish, 0.3f, "Frame_CountDown"},
        {UIFormId::ChooseAIDifficult, {}, 0.5f, "Frame_ChooseAIDifficult"},
        {UIFormId::GameEndForm, PlayerId::Player3, 3.0f, "Frame_EndForm"},
        {UIFormId::PartyGameEndForm, 2, 3.0f, "Frame_PartyResultForm"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(UIExtension::OpenUIForm(f.UI(), static_cast<int>(s.id), s.arg).has_value());
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(s.id)); }, 5));
        f.H().Seconds(s.wait);
        f.SavePng(s.name);
        UIExtension::CloseUIForm(f.UI(), static_cast<int>(s.id));
        f.Step(2);
    }
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace QV::Main::testing
