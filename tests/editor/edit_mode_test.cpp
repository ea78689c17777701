// Edit mode through recorded input: the edit button stops and resumes play
// with its tools, the cursor paints what the palette offers along its path
// within the editable rectangle, and wraps around the scene.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace {

using editor_run::click;
using editor_run::Level;

// 8 x 6 visible cells: the grid is 10 x 8 with its border. The on-screen
// buttons, the edit button among them, stand along the top right.
const std::string cave =
    "scene edited\nsize 8 6\nset level_time 90\nmap\n"
    "########\n"
    "#P.. ~@#\n"
    "#....*.#\n"
    "#.O....#\n"
    "#......#\n"
    "########\n"
    "end\n"
    "at o_hint 96 96 hint_text=\"Dig!\"\n";


struct EmptyCells : engine::Canvas {
    int drawn = 0;
    void picture(const engine::PictureDraw& p) override { drawn += p.name == "o_empty"; }
    void text(const engine::TextDraw&) override {}
    void circle(float, float, float, engine::Colour) override {}
    void arrow(float, float, float, float, float, engine::Colour) override {}
    void rect(float, float, float, float, engine::Colour, bool) override {}
};

int empty_cells_drawn(game::Game& g) {
    EmptyCells canvas;
    g.render(canvas);
    return canvas.drawn;
}

TEST(EditMode, StopsTickAndClockWithItsToolsShownAndResumesBoth) {
    Level r(cave);
    r.frames(60);
    ASSERT_GT(r->ticks_in_visit, 0);
    r->level_current = 4;
    const std::int64_t ticks = r->ticks_in_visit, time = r->level_time;
    EXPECT_EQ(empty_cells_drawn(r.game()), 0);

    r.click_on("o_edit");
    EXPECT_EQ(r->game_running, 0);
    EXPECT_EQ(r->level_current, 0);
    for (std::string_view tool : {"o_cursor", "o_choose_item", "o_loadlevel", "o_savelevel"})
        EXPECT_EQ(r.count(tool), 1u) << tool;
    EXPECT_GT(empty_cells_drawn(r.game()), 0);
    ASSERT_EQ(r.count("o_hint"), 1u);
    r.frames(1);
    EXPECT_EQ(r.count("o_hint"), 0u);  // hints go a frame after edit mode begins
    r.frames(200);
    EXPECT_EQ(r->ticks_in_visit, ticks);
    EXPECT_EQ(r->level_time, time);

    r->level_current = 4;
    r.click_on("o_edit");
    EXPECT_EQ(r->game_running, 1);
    EXPECT_EQ(r->level_current, 0);
    for (std::string_view tool : {"o_cursor", "o_choose_item", "o_loadlevel", "o_savelevel", "o_palette_preview"})
        EXPECT_EQ(r.count(tool), 0u) << tool;
    EXPECT_EQ(empty_cells_drawn(r.game()), 0);
    r.frames(1);  // both timers run again in the next frame
    EXPECT_EQ(r->ticks_in_visit, ticks + 1);
    EXPECT_EQ(r->level_time, time - 1);
    EXPECT_EQ(r.services.asked, 0);  // nothing was painted: nothing to lose
}

TEST(Palette, WrapsBothWaysAndHandsItsItemToTheCursor) {
    Level r(cave);
    r.click_on("o_edit");
    const auto& e = *r->editor;
    // dx: from the palette's middle, to the left (back) or right (on).
    struct Step { int dx; std::int64_t item; std::string_view kind; };
    for (const Step& s : {Step{-30, 71, "o_ice_ghost"}, Step{30, 0, "o_empty"}, Step{30, 1, "o_player"},
                          Step{-30, 0, "o_empty"}}) {
        r.click_on("o_choose_item", s.dx);
        EXPECT_EQ(e.palette_item_no, s.item);
        EXPECT_EQ(e.item_no, s.item);
        const engine::Object* preview = r->get(e.preview);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->picture, s.kind);
        EXPECT_EQ(r.count("o_palette_preview"), 1u);
    }
    struct Item { std::int64_t no; std::string_view kind; };
    for (const Item& i : {Item{-1, "o_empty"}, Item{0, "o_empty"}, Item{9, "gem_saphire"}, Item{62, "o_solidLava"},
                          Item{63, "o_solidTP"}, Item{71, "o_ice_ghost"}, Item{72, "o_empty"}})
        EXPECT_EQ(game::item_no2object(r.game(), i.no).name, i.kind) << i.no;
}

TEST(Painting, AStrokeWithTheRightButtonHeldPaintsTheCellsAlongItsPath) {
    Level r(cave);
    r.click_on("o_edit");
    for (int i = 0; i < 4; ++i) r.click_on("o_choose_item", 30);
    ASSERT_EQ(r->editor->item_no, 4);  // o_solid
    // The cursor follows the pointer's moves; each frame paints the cell the
    // cursor was nearest to when the frame began.
    r.play("0 pointer 120 40\n1 pointer 64 64\n2 button_down right\n3 pointer 96 64\n4 pointer 128 64\n"
           "5 pointer 160 64\n6 button_up right\n7 pointer 160 96\n");
    const std::string row2[] = {"o_solid", "o_dirt", "o_solid", "o_solid", "o_solid", "gem_emerald", "o_dirt"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(r.kind_at(c, 2), row2[c]) << c;
    EXPECT_EQ(r.kind_at(5, 3), "o_dirt");
    EXPECT_TRUE(game::has_unsaved_edits(r.game()));
}

TEST(Painting, OnlyTheEditableRectangleTakesPaint) {
    Level r(cave);
    r.click_on("o_edit");
    const game::GameKind& rock = r->kind_ref("o_rock");
    struct Case { int c, r; bool painted; };
    // maxdx is 10 and maxdy 8: columns 1..7 and rows 1..5.
    for (const Case& k : {Case{0, 2, false}, Case{2, 0, false}, Case{1, 1, true}, Case{7, 2, true}, Case{8, 2, false},
                          Case{2, 5, true}, Case{2, 6, false}, Case{7, 5, true}}) {
        const std::string before = r.kind_at(k.c, k.r);
        EXPECT_EQ(game::paint_cell(r.game(), k.c, k.r, rock), k.painted) << k.c << "," << k.r;
        EXPECT_EQ(r.kind_at(k.c, k.r), k.painted ? "o_rock" : before) << k.c << "," << k.r;
    }
}

TEST(Painting, ErasingThePlayerInEditModeDoesNotRestartTheLevel) {
    Level r(cave);
    r.click_on("o_edit");
    r.play("0 pointer 130 30\n1 pointer 40 40\n5 button_down right\n8 button_up right\n");
    EXPECT_EQ(r.kind_at(1, 1), "o_empty");
    EXPECT_EQ(r.count("o_player"), 0u);
    r.frames(120);
    EXPECT_EQ(r->scene_restarts(), 0);
    EXPECT_EQ(r->game_running, 0);
}

TEST(Cursor, WrapsPastTheRightEdgeAndIgnoresAFarJump) {
    Level r(cave);
    r.click_on("o_edit");
    r.play("0 pointer 250 20\n1 pointer 290 20\n");
    const engine::Object* cursor = r->get(r->editor->cursor);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->x, 290 - 256);
    EXPECT_EQ(cursor->y, 20);
    r.play("0 pointer 40 180\n1 pointer 60 180\n");  // a jump of 128 or more, then a small move
    EXPECT_EQ(cursor->x, 34 + 20);
    EXPECT_EQ(cursor->y, 20);
}

TEST(Painting, ATouchPaintsOnlyNearTheCursor) {
    Level r(cave);
    r.services.os = "Android";
    r.click_on("o_edit");
    r.play("0 pointer 130 30\n1 pointer 64 64\n");
    // A touch far away neither moves the cursor nor paints; dragging on from
    // there moves the cursor along without painting.
    r.play("0 pointer 200 170\n1 button_down left\n2 pointer 210 170\n3 button_up left\n");
    EXPECT_FALSE(game::has_unsaved_edits(r.game()));
    EXPECT_EQ(r->get(r->editor->cursor)->x, 64 + 10);
    // A touch near the cursor paints the erasing item where it is.
    r.play("0 pointer 84 64\n1 button_down left\n3 button_up left\n");
    EXPECT_EQ(r.kind_at(2, 2), "o_empty");
    EXPECT_TRUE(game::has_unsaved_edits(r.game()));
}

TEST(History, UndoAndRedoTakeWholeStrokes) {
    Level r(cave);
    r.click_on("o_edit");
    game::Game& g = r.game();
    const game::GameKind& rock = g.kind_ref("o_rock");
    const game::GameKind& gem = g.kind_ref("gem_diamond");
    game::paint_cell(g, 2, 2, rock);
    game::paint_cell(g, 3, 2, rock);
    r.frames(1);  // the right button is up: the stroke ends
    game::paint_cell(g, 2, 3, gem);
    game::paint_cell(g, 2, 2, gem);
    r.frames(1);
    auto cells = [&] { return r.kind_at(2, 2) + " " + r.kind_at(3, 2) + " " + r.kind_at(2, 3); };
    EXPECT_EQ(cells(), "gem_diamond o_rock gem_diamond");
    r.play("0 key_down ctrl\n1 key_down z\n2 key_up z\n");
    EXPECT_EQ(cells(), "o_rock o_rock o_rock");  // the cave's own rock stood at (2, 3)
    r.play("0 key_down z\n1 key_up z\n");
    EXPECT_EQ(cells(), "o_dirt o_dirt o_rock");
    r.play("0 key_down z\n1 key_up z\n");  // nothing left to undo
    EXPECT_EQ(cells(), "o_dirt o_dirt o_rock");
    r.play("0 key_down y\n1 key_up y\n2 key_down y\n3 key_up y\n4 key_up ctrl\n");
    EXPECT_EQ(cells(), "gem_diamond o_rock gem_diamond");
    EXPECT_FALSE(game::redo_stroke(g));

    // A new stroke forgets what was undone; many steps can be taken back.
    for (int i = 0; i < 70; ++i) {
        game::paint_cell(g, 4, 4, i % 2 ? rock : gem);
        r.frames(1);
    }
    int undone = 0;
    while (game::undo_stroke(g)) ++undone;
    EXPECT_EQ(undone, 72);
    EXPECT_EQ(cells(), "o_dirt o_dirt o_rock");
    EXPECT_EQ(r.kind_at(4, 4), "o_dirt");
}

TEST(Questions, UnsavedEditsAreNotLeftOrLoadedOverWithoutAYes) {
    Level r(cave);
    game::Game& g = r.game();
    r.click_on("o_edit");
    ASSERT_TRUE(game::editlevel_save(g));
    game::paint_cell(g, 2, 2, g.kind_ref("o_rock"));
    r.frames(1);

    r.services.answer = false;
    r.click_on("o_edit");  // leave: no
    EXPECT_EQ(r->game_running, 0);
    r.click_on("o_loadlevel");  // load: no
    EXPECT_EQ(r.kind_at(2, 2), "o_rock");
    EXPECT_FALSE(g.may_quit());
    EXPECT_EQ(r.services.asked, 3);

    r.services.answer = true;
    r.click_on("o_loadlevel");  // load: yes
    EXPECT_EQ(r.kind_at(2, 2), "o_dirt");
    EXPECT_FALSE(game::has_unsaved_edits(g));
    r.click_on("o_edit");  // nothing unsaved: no question
    EXPECT_EQ(r->game_running, 1);
    EXPECT_TRUE(g.may_quit());
    EXPECT_EQ(r.services.asked, 4);
}

// Stepping through the scene order (PageDown, PageUp, the < and > buttons)
// and the menu's ways out ask as leaving edit mode does.
TEST(Questions, StepsToAnotherSceneAskWhileEditsAreUnsaved) {
    Level r(cave);
    game::Game& g = r.game();
    const int scene = g.scene_number();
    r.click_on("o_edit");
    game::paint_cell(g, 2, 2, g.kind_ref("o_rock"));
    r.frames(1);
    r.services.answer = false;
    r.play("0 key_down pagedown\n1 key_up pagedown\n", 3);
    r.click_on("o_prev_room");
    r.play("0 key_down escape\n1 key_up escape\n2 key_down down\n3 key_up down\n4 key_down enter\n5 key_up enter\n", 8);
    EXPECT_EQ(g.scene_number(), scene);
    EXPECT_EQ(g.scene_restarts(), 0);
    EXPECT_EQ(r.kind_at(2, 2), "o_rock");
    EXPECT_EQ(r.services.asked, 3);
    r.services.answer = true;
    r.play("0 key_down escape\n1 key_up escape\n3 key_down pagedown\n4 key_up pagedown\n", 6);  // the menu closed first
    EXPECT_EQ(g.scene_number(), scene - 1);
    EXPECT_EQ(r.services.asked, 4);
}

}  // namespace
