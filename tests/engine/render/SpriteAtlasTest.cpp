/*
 * Takes sprite atlases from JSON text through to the render back end. The first tests parse inline
 * JSON and look at the resulting sprites directly. The later ones use the library reached through
 * SpriteAtlasLibrary::Current(), which keeps atlases by path, stands in placeholders for sprites
 * it can't find, and can forget, warm and request atlases. Tests that load files first build a
 * Headless and point the library's root at its asset folder, because atlas paths are relative to
 * that root.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/Texture2D.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;
using engine::SpriteAtlasLibrary;
using engine::HeadlessBackend;
using engine::OffscreenBackend;
using engine::RenderSystem;
using engine::Texture2D;
using engine::SpriteShape;

TEST(SpriteAtlasTest, ParsesDescribedSprites) {
    auto atlas = SpriteAtlas::FromJson(R"({"name":"a","pixelsPerUnit":50,"sprites":[
        {"name":"ball","size":[64,32],"shape":"circle","color":"#FF8800","label":"B","pivot":[0.25,0],"border":[1,2,3,4]},
        {"name":"box","size":[10,10]}]})");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "a");
    EXPECT_EQ(atlas->SpriteCount(), 2);
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"ball", "box"}));
    auto ball = atlas->GetSprite("ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->Shape(), SpriteShape::Circle);
    // In "#FF8800" the green byte 0x88 is 136, hence 136/255; with six digits the alpha is full.
    EXPECT_EQ(ball->ShapeColor(), engine::Color(1.0f, 136.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(ball->Label(), "B");
    // Sizes are given in pixels and read in units: at 50 pixels per unit, 64 x 32 becomes 1.28 x
    // 0.64.
    EXPECT_EQ(ball->Size(), engine::Vector2(64.0f / 50.0f, 32.0f / 50.0f));
    EXPECT_EQ(ball->Pivot(), engine::Vector2(0.25f, 0.0f));
    EXPECT_EQ(ball->Border(), engine::Vector4(1, 2, 3, 4));
    // An entry without a shape is a rectangle.
    EXPECT_EQ(atlas->GetSprite("box")->Shape(), SpriteShape::Rect);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST(SpriteAtlasTest, BadEntriesAreSkippedAndBadAssetsRefused) {
    EXPECT_EQ(SpriteAtlas::FromJson("not json"), nullptr);
    // Without a "sprites" list the whole atlas is refused, whereas a bad entry inside the list
    // costs at most that entry.
    EXPECT_EQ(SpriteAtlas::FromJson(R"({"name":"x"})"), nullptr);
    // Entries with no name, a negative size, a name already taken or the "../../etc/passwd" image
    // are dropped. An unknown shape or an unreadable colour keeps the entry and falls back to
    // something drawable.
    auto atlas = SpriteAtlas::FromJson(R"({"sprites":[
        {"size":[1,1]}, {"name":"neg","size":[-1,4]}, {"name":"dup","size":[1,1]}, {"name":"dup","size":[2,2]},
        {"name":"odd","size":[4,4],"shape":"hexagon"}, {"name":"tint","size":[4,4],"color":"nope"},
        {"name":"escape","image":"../../etc/passwd"}]})");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"dup", "odd", "tint"}));
    // The first of two entries with one name wins: width 1 and not 2.
    EXPECT_EQ(atlas->GetSprite("dup")->GetRect().width, 1.0f);
    EXPECT_TRUE(atlas->GetSprite("odd")->IsPlaceholder());
    // The fallback colour is derived from the sprite's name, as for placeholders.
    EXPECT_EQ(atlas->GetSprite("tint")->ShapeColor(), Sprite::PlaceholderColor("tint"));
}

TEST(SpriteAtlasTest, PlaceholderColourIsStablePerName) {
    const engine::Color a = Sprite::PlaceholderColor("hero");
    EXPECT_EQ(a, Sprite::PlaceholderColor("hero"));
    EXPECT_NE(a, Sprite::PlaceholderColor("villain"));
    // Fixed across runs and machines: pinned to the byte values.
    EXPECT_EQ(engine::Color32(a), engine::Color32(76, 217, 210, 255));
    auto p = Sprite::CreatePlaceholder("hero");
    EXPECT_TRUE(p->IsPlaceholder());
    EXPECT_EQ(p->Label(), "hero");
    EXPECT_EQ(p->ShapeColor(), a);
}

TEST(SpriteAtlasTest, LibraryLoadsFromTheRootAndCaches) {
    testsupport::Headless h;
    auto& lib = SpriteAtlasLibrary::Current();
    lib.SetRoot(h.AssetRoot());
    auto demo = lib.Load("atlases/demo.json");
    ASSERT_TRUE(demo);
    // Compares pointers, so the second load has to return the cached atlas and not an equal one
    // parsed again.
    EXPECT_EQ(demo, lib.Load("atlases/demo.json"));
    EXPECT_EQ(demo, lib.Find("atlases/demo.json"));
    ASSERT_TRUE(demo->GetSprite("ball"));
    // A missing file, a path that climbs out of the root and an absolute path each give null.
    EXPECT_EQ(lib.Load("atlases/none.json"), nullptr);
    EXPECT_EQ(lib.Load("../secret.json"), nullptr);
    EXPECT_EQ(lib.Load("/etc/hostname"), nullptr);
    // Unlike GetSprite, this doesn't return null for an unknown name; the placeholder carries the
    // requested name.
    auto missing = lib.GetSpriteOrPlaceholder("atlases/demo.json", "no_such_sprite");
    EXPECT_TRUE(missing->IsPlaceholder());
    EXPECT_EQ(missing->Name(), "no_such_sprite");
    EXPECT_EQ(lib.GetSpriteOrPlaceholder("atlases/demo.json", "ball"), demo->GetSprite("ball"));
}

// What was loaded after a note of the loaded paths is forgotten, what was noted stays; a read counts once.
TEST(SpriteAtlasTest, LibraryForgetsWhatWasLoadedSinceANote) {
    testsupport::Headless h;
    auto& lib = SpriteAtlasLibrary::Current();
    lib.SetRoot(h.AssetRoot());
    auto demo = lib.Load("atlases/demo.json");
    ASSERT_TRUE(demo);
    // Held by value, so the loads that follow can't add to the note.
    const std::vector<std::string> kept = lib.LoadedPaths();
    const int read = lib.FilesRead();
    auto ui = lib.Load("ui/DemoAtlas.json");
    ASSERT_TRUE(ui);
    lib.Load("ui/DemoAtlas.json");
    EXPECT_EQ(lib.FilesRead(), read + 1);
    EXPECT_EQ(lib.LoadedPaths(), (std::vector<std::string>{"atlases/demo.json", "ui/DemoAtlas.json"}));
    // Returns how many atlases were dropped, here only the one loaded after the note.
    EXPECT_EQ(lib.UnloadAllBut(kept), 1);
    EXPECT_EQ(lib.LoadedPaths(), kept);
    EXPECT_EQ(lib.Find("atlases/demo.json"), demo);
    EXPECT_EQ(lib.Find("ui/DemoAtlas.json"), nullptr);
    // The holder keeps its atlas; the next load reads the file again.
    EXPECT_TRUE(ui->GetSprite(ui->SpriteNames().front()));
    // ui still holds the old atlas, so a new one can't have the same address: unequal pointers
    // mean the file was really parsed again.
    EXPECT_NE(lib.Load("ui/DemoAtlas.json"), ui);
    EXPECT_EQ(lib.FilesRead(), read + 2);
}

// Warming: queued atlases load one a frame and a path that is no file is dropped quietly; with a back end
// that keeps copies of images, the pages are decoded off the frame and handed to it before anything draws them.
TEST(SpriteAtlasTest, WarmedAtlasesLoadAndTheirPagesReachTheBackEndBeforeADraw) {
    testsupport::Headless h;
    testsupport::LogCapture log;
    auto& lib = SpriteAtlasLibrary::Current();
    lib.SetRoot(h.AssetRoot());
    lib.Warm("atlases/none.json");
    lib.Warm("ui/DemoAtlas.json");
    // The repeated request must not take a frame of its own. At one atlas a frame, two frames have
    // to empty the queue.
    lib.Warm("ui/DemoAtlas.json");
    EXPECT_TRUE(lib.Warming());
    h.Frames(2);
    EXPECT_FALSE(lib.Warming());
    EXPECT_NE(lib.Find("ui/DemoAtlas.json"), nullptr);
    EXPECT_EQ(lib.Find("atlases/none.json"), nullptr);
    EXPECT_TRUE(log.errors.empty());

    auto backend = std::make_unique<OffscreenBackend>();
    // Taken before the move, since backend is empty afterwards. The pointer may be used only until
    // the back end is replaced at the end of the test.
    OffscreenBackend* offscreen = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    constexpr const char* kPaged = "UI/GameRace/Atlas/GameRace.spriteatlas";
    lib.Warm(kPaged);
    // One frame loads the atlas itself; its pages may need more, as they are decoded off the
    // frame.
    h.Frame();
    std::shared_ptr<SpriteAtlas> paged = lib.Find(kPaged);
    ASSERT_NE(paged, nullptr);
    const std::shared_ptr<Texture2D> page = paged->Sprites().front()->Texture();
    ASSERT_NE(page, nullptr);
    // The decode has no fixed length in frames, so this waits for it. The cap of 600 turns a
    // decode that never ends into a failed check and not a hang.
    for (int i = 0; i < 600 && lib.Warming(); ++i) h.Frame();
    EXPECT_FALSE(lib.Warming());
    EXPECT_TRUE(page->Released());  // the back end has its copy and the pixels are dropped
    EXPECT_GE(offscreen->TextureCount(), 1u);
    RenderSystem::Current().SetBackend(std::make_unique<HeadlessBackend>());
}

// One form of atlas reference: atlas name and sprite name (with or without ".json"), or "atlas/sprite" in one text.
TEST(SpriteAtlasTest, ReferencesResolveInOneFormFromTheLibrary) {
    testsupport::Headless h;
    auto& lib = SpriteAtlasLibrary::Current();
    lib.SetRoot(h.AssetRoot());
    const auto ball = lib.GetSpriteOrPlaceholder("atlases/demo.json", "ball");
    ASSERT_FALSE(ball->IsPlaceholder());
    EXPECT_EQ(SpriteAtlasLibrary::Resolve("atlases/demo", "ball"), ball);
    EXPECT_EQ(SpriteAtlasLibrary::Resolve("atlases/demo.json", "ball"), ball);
    // The split is at the last slash, because the atlas name has one too: "atlases/demo" and
    // "ball".
    EXPECT_EQ(SpriteAtlasLibrary::Resolve("atlases/demo/ball"), ball);
    EXPECT_TRUE(SpriteAtlasLibrary::Resolve("", "star")->IsPlaceholder());
    // Without a slash the text names no atlas, so the result is a placeholder.
    EXPECT_TRUE(SpriteAtlasLibrary::Resolve("star")->IsPlaceholder());
    EXPECT_EQ(SpriteAtlasLibrary::Resolve("atlases/demo", ""), nullptr);
}

TEST(SpriteAtlasTest, AtlasRequestsReachListenersUntilUnsubscribed) {
    testsupport::Headless h;
    auto& lib = SpriteAtlasLibrary::Current();
    std::shared_ptr<SpriteAtlas> answered;
    auto cb = [&](std::shared_ptr<SpriteAtlas> a) { answered = std::move(a); };
    // False means that nobody was there to answer, so cb isn't called.
    EXPECT_FALSE(lib.RequestAtlas("ui", cb));
    auto token = lib.atlasRequested.Add([](const std::string& tag, const SpriteAtlasLibrary::AtlasCallback& reply) {
        // For the tag "ui" this builds {"name":"ui","sprites":[]}. An empty list still makes a
        // valid atlas, while a missing one would give null.
        auto a = SpriteAtlas::FromJson(R"({"name":")" + tag + R"(","sprites":[]})");
        reply(a);
    });
    EXPECT_TRUE(lib.RequestAtlas("ui", cb));
    // The listener replies inside the call, so the answer is here as soon as RequestAtlas returns.
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Name(), "ui");
    lib.atlasRequested.Remove(token);
    EXPECT_FALSE(lib.RequestAtlas("ui", cb));
}

}  // namespace
