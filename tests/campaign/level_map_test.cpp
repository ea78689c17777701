// The level maps: first start, star take-over and unlocking, progress files
// (written, read back, short, damaged, of another kind) and the delete
// button. The first tests drive the shipped game binary's runner with input
// scripts; the rest run the shipped game in the test's process.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/options.h"
#include "app/runner.h"
#include "campaign/campaign.h"
#include "campaign/campaign_run.h"
#include "campaign/recording_canvas.h"
#include "campaign/save_container.h"
#include "campaign/value_list.h"

namespace {

using campaign_test::fresh_data_dir;
using campaign_test::Campaign;

std::vector<nlohmann::json> run_runner(const std::filesystem::path& dir, const std::string& script, int frames) {
    const auto input = dir / "clicks.input";
    std::ofstream(input) << script;
    app::Options options;
    EXPECT_EQ(app::parse_options({"--headless", "--data-dir", dir.string(), "--input", input.string(), "--frames",
                                  std::to_string(frames), "--dump", "-", "--dump-every", "frame"},
                                 options),
              "");
    std::ostringstream out, err;
    EXPECT_EQ(app::run_headless(options, out, err), 0) << err.str();
    std::vector<nlohmann::json> dumps;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

const nlohmann::json* tile_in(const nlohmann::json& dump, int level_no) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["kind"] == "o_jump_to_level" && o["level_no"] == level_no) return &o;
    return nullptr;
}

std::optional<game::ValueList> progress_in(const std::filesystem::path& dir, const std::string& map) {
    std::ifstream in(dir / (map + ".lvlmap"), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const game::ContainerRead r = game::decode_container(bytes.str());
    if (!r.payload) return std::nullopt;
    return game::value_list_from_text(*r.payload);
}

// What a running game has saved, once its saves off the frame are made.
std::optional<game::ValueList> progress_in(game::Game& g, const std::string& map) {
    g.finish_saves();
    return progress_in(g.files.directory(), map);
}

void write_progress(const std::filesystem::path& dir, const std::string& map, const game::ValueList& values) {
    std::ofstream(dir / (map + ".lvlmap"), std::ios::binary) << game::encode_container(game::value_list_to_text(values));
}

// A progress file: a header, a total and records of (level_no, stars,
// unlocked, threshold, three marks), one per tile.
game::ValueList progress(std::string header, double total, const std::vector<std::array<double, 7>>& records) {
    game::ValueList v{std::move(header), total};
    for (const auto& r : records)
        for (double x : r) v.emplace_back(x);
    return v;
}

TEST(LevelMapRunner, FirstStartShowsTheFirstMapWithOnlyLevelZeroOpen) {
    const auto dir = fresh_data_dir();
    const auto dumps = run_runner(dir, "", 5);
    const nlohmann::json& last = dumps.back();
    EXPECT_EQ(last["scene"], "Overworld1");
    EXPECT_EQ(last["globals"]["level_stars_total"], 0);
    int tiles = 0;
    for (const nlohmann::json& o : last["objects"]) {
        if (o["kind"] == "o_reboot") {
            EXPECT_FALSE(o["active"].get<bool>());
        }
        if (o["kind"] != "o_jump_to_level") continue;
        ++tiles;
        EXPECT_EQ(o["level_unlocked"], o["level_no"] == 0 ? 1 : 0) << o["level_no"];
    }
    EXPECT_EQ(tiles, 18);
    EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
}

// Level 0's tile is clicked, the level is won with the exit star, and back on
// the map the total is 1 in the map's first frame; level 1's tile comes
// before level 0's in tile order, so it unlocks in the frame after.
TEST(LevelMapRunner, LevelZeroWonWithOneStarUnlocksLevelOneAFrameLater) {
    const auto dir = fresh_data_dir();
    // Level 0's tile stands at (64, 52), 56 pixels a side; in the 512 x 416
    // level the win button stands at (452.8, 6.9), 51.2 x 20.8 pixels.
    const auto dumps = run_runner(dir,
                                  "3 pointer 92 80\n3 button_down left\n4 button_up left\n"
                                  "8 pointer 478 17\n8 button_down left\n9 button_up left\n",
                                  14);
    // A frame's dump is written after its end, where the scene change takes
    // effect: the first dump on the map shows it entered, before its first frame.
    std::size_t entered = 0;
    for (std::size_t i = 6; i < dumps.size(); ++i) {
        if (dumps[i]["scene"] == "Overworld1" && dumps[i - 1]["scene"] == "dirt_and_emeralds") entered = i;
    }
    ASSERT_GT(entered, 0u) << "never came back to the map";
    ASSERT_LT(entered + 2, dumps.size());
    EXPECT_EQ(dumps[entered]["globals"]["level_stars_total"], 0);
    const std::size_t first_map_frame = entered + 1;
    EXPECT_EQ(dumps[5]["scene"], "dirt_and_emeralds");
    EXPECT_EQ(dumps[5]["globals"]["level_current"], 0);
    const nlohmann::json& first = dumps[first_map_frame];
    EXPECT_EQ(first["globals"]["level_stars_total"], 1);
    EXPECT_EQ((*tile_in(first, 0))["stars"], 1);
    EXPECT_EQ((*tile_in(first, 0))["star1"], 1);
    EXPECT_EQ((*tile_in(first, 1))["level_unlocked"], 0);
    const nlohmann::json& second = dumps[first_map_frame + 1];
    EXPECT_EQ((*tile_in(second, 1))["level_unlocked"], 1);
    EXPECT_EQ((*tile_in(second, 2))["level_unlocked"], 0);

    const auto saved = progress_in(dir, "Overworld1");
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 2u + 7 * 18);
    EXPECT_EQ(game::text_at(*saved, 0), "levelmap0");
    EXPECT_EQ(game::number_at(*saved, 1), 1.0);
    // Tile 16 is level 1, tile 17 level 0.
    EXPECT_EQ(game::number_at(*saved, 2 + 7 * 16), 1.0);
    EXPECT_EQ(game::number_at(*saved, 2 + 7 * 16 + 2), 1.0);
    EXPECT_EQ(game::number_at(*saved, 2 + 7 * 17 + 1), 1.0);
}

TEST(LevelMapRunner, MessagesOfADamagedFileAreInTheDump) {
    const auto dir = fresh_data_dir();
    std::ofstream(dir / "Overworld1.lvlmap") << "not a container";
    const auto dumps = run_runner(dir, "", 3);
    EXPECT_EQ(dumps.back()["messages"], nlohmann::json::array({"Savegame File is Corrupted!"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
}

// A scene file from outside the levels folder that calls itself like a
// shipped map keeps its progress apart: the real map's file is untouched,
// and the next start shows the real map's progress without complaint.
TEST(LevelMapRunner, AMapSceneFileFromElsewhereKeepsItsProgressApart) {
    const auto dir = fresh_data_dir();
    const auto own = dir / "own";
    std::filesystem::create_directories(own);
    std::ofstream(own / "Overworld1.scene") << "scene Overworld1\nsize 4 3\nset enter_level_map 1\n"
                                               "at o_jump_to_level 32 32 level_no=0 level_unlocked=1 var_room_ID=3\n";
    std::ofstream(dir / "click.input") << "5 pointer 60 60\n5 button_down left\n6 button_up left\n";
    app::Options options;
    ASSERT_EQ(app::parse_options({"--headless", "--data-dir", dir.string(), "--scene", (own / "Overworld1.scene").string(),
                                  "--input", (dir / "click.input").string(), "--frames", "20"},
                                 options),
              "");
    std::ostringstream out, err;
    ASSERT_EQ(app::run_headless(options, out, err), 0) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
    EXPECT_TRUE(std::filesystem::exists(dir / (game::scene_file_stem("Overworld1") + ".lvlmap")));

    const auto dumps = run_runner(dir, "", 3);
    EXPECT_EQ(dumps.back()["scene"], "Overworld1");
    EXPECT_EQ(dumps.back()["messages"], nlohmann::json::array());
    EXPECT_EQ((*tile_in(dumps.back(), 0))["level_unlocked"], 1);
}

// Completions of one level in a row: (blue star, green star) each.
struct TakeOver {
    const char* what;
    int level;
    std::vector<std::pair<bool, bool>> completions;
    int stars;
    std::array<int, 3> marks;
    int total;
};

TEST(LevelMap, StarsAreTakenOverByTheTileOfTheLevelPlayed) {
    const TakeOver cases[] = {
        {"one exit star", 0, {{false, false}}, 1, {1, 0, 0}, 1},
        {"a re-run with no more stars", 0, {{true, false}, {false, false}}, 2, {1, 1, 0}, 2},
        {"three stars after one", 3, {{false, false}, {true, true}}, 3, {1, 1, 1}, 3},
        {"marks of two runs add up", 2, {{true, false}, {false, true}}, 2, {1, 1, 1}, 2},
    };
    for (const TakeOver& c : cases) {
        const auto dir = fresh_data_dir();
        Campaign run(dir);
        game::Game& g = run.g();
        for (auto [blue, green] : c.completions) {
            g.level_current = c.level;
            run.finish_level(blue, green);
        }
        const game::SceneThing* t = run.tile(c.level);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->stars, c.stars) << c.what;
        EXPECT_EQ((std::array<int, 3>{t->star1, t->star2, t->star3}), c.marks) << c.what;
        EXPECT_EQ(g.level_stars_total, c.total) << c.what;
        EXPECT_EQ(g.level_current, 0) << c.what;
        EXPECT_EQ(g.level_stars_earned + g.level_star1 + g.level_star2 + g.level_star3, 0) << c.what;
        const auto saved = progress_in(g, "Overworld1");
        ASSERT_TRUE(saved.has_value()) << c.what;
        EXPECT_EQ(game::number_at(*saved, 1), static_cast<double>(c.total)) << c.what;
    }
}

TEST(LevelMap, ARunWithNoMoreStarsChangesNothing) {
    const auto dir = fresh_data_dir();
    Campaign run(dir);
    run.g().level_current = 0;
    run.finish_level(true, true);
    run.frames(2);  // the tiles that come before level 0's unlock
    run.click("o_jump_to_level", 17);  // level 0 again; the map is saved on the way out
    ASSERT_EQ(run.g().scene().name, "dirt_and_emeralds");
    const auto before = progress_in(run.g(), "Overworld1");
    run.finish_level(false, true);
    run.frames(2);
    EXPECT_EQ(run.g().level_stars_total, 3);
    EXPECT_EQ(run.tile(0)->stars, 3);
    EXPECT_EQ(progress_in(run.g(), "Overworld1"), before);
}

TEST(LevelMap, ALockedTileOnlySparksAndAnOpenOneOpensItsLevel) {
    const auto dir = fresh_data_dir();
    Campaign run(dir);
    run.click("o_jump_to_level", 0);  // level 17, locked
    EXPECT_EQ(run.g().scene().name, "Overworld1");
    EXPECT_EQ(run.g().level_current, 0);
    EXPECT_GT(run.g().particles.count(), 0u);
    EXPECT_EQ(run.g().sounds.back(), "no");
    EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
    run.g().level_star2 = 1;
    run.click("o_jump_to_level", 17);  // level 0, open
    EXPECT_EQ(run.g().scene().name, "dirt_and_emeralds");
    EXPECT_EQ(run.g().level_current, 0);
    EXPECT_EQ(run.g().level_star2, 0);
    run.g().finish_saves();
    EXPECT_TRUE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
    EXPECT_TRUE(run.object("o_reboot")->active);
}

// The map is left at the end of the frame of the click: its tiles must not
// take the just-chosen level over in that frame, or the level would come
// back with its number forgotten and its stars credited nowhere.
TEST(LevelMap, ALevelOpenedByItsTileIsCreditedToItOnTheWayBack) {
    Campaign run(fresh_data_dir());
    run.tile(3)->level_unlocked = 1;
    run.click("o_jump_to_level", 3);
    ASSERT_EQ(run.g().scene().name, "dont_drop_nuts_into_lava");
    EXPECT_EQ(run.g().level_current, 3);
    run.finish_level(true, false);
    EXPECT_EQ(run.tile(3)->stars, 2);
    EXPECT_EQ(run.tile(3)->star2, 1);
    EXPECT_EQ(run.g().level_stars_total, 2);
}

TEST(LevelMap, OnlyAnOpenTileShowsItsNameWhileThePointerIsOverIt) {
    Campaign run(fresh_data_dir());
    game::Game& g = run.g();
    const auto over = [&](game::SceneThing* t) {
        const engine::World::Area a = g.drawn_area(*t);
        run.pointer(static_cast<int>(a.x + a.w / 2), static_cast<int>(a.y + a.h / 2));
    };
    over(run.tile(0));
    EXPECT_EQ(run.tile(0)->show_name, 1);
    over(run.tile(1));
    EXPECT_EQ(run.tile(0)->show_name, 0);
    EXPECT_EQ(run.tile(1)->show_name, 0);  // locked
}

// Without the pointer: the first arrow chooses the first open level without
// a star, each arrow then the nearest thing that way, an open tile shows its
// name while chosen, Enter on a locked tile only sparks, the pointer takes
// the choice away, and Enter opens the chosen tile as a click does. The
// first map's tiles run 0 to 5 along the top row, 11 to 6 along the second
// and 12 to 17 along the third, with the tutorial tiles below.
TEST(LevelMap, ArrowsChooseAThingAndEnterOpensIt) {
    Campaign run(fresh_data_dir());
    game::Game& g = run.g();
    struct Step {
        engine::Key key;
        engine::Object* chosen;
    };
    const Step steps[] = {
        {engine::Key::right, run.tile(0)},  {engine::Key::right, run.tile(1)}, {engine::Key::down, run.tile(10)},
        {engine::Key::left, run.tile(11)},  {engine::Key::left, run.tile(11)}, {engine::Key::down, run.tile(12)},
        {engine::Key::down, run.object("o_jump_to_tutorial", 0)},              {engine::Key::up, run.tile(12)},
    };
    for (const Step& step : steps) {
        run.press_and_release(step.key);
        EXPECT_EQ(game::map_chosen(g), step.chosen) << "after " << engine::key_name(step.key);
    }
    run.press_and_release(engine::Key::up);
    run.press_and_release(engine::Key::up);
    EXPECT_EQ(game::map_chosen(g), run.tile(0));
    EXPECT_EQ(run.tile(0)->show_name, 1);
    run.press_and_release(engine::Key::right);
    EXPECT_EQ(run.tile(0)->show_name, 0);
    EXPECT_EQ(run.tile(1)->show_name, 0);  // locked
    run.press_and_release(engine::Key::enter);
    EXPECT_EQ(g.scene().name, "Overworld1");
    EXPECT_EQ(g.sounds.back(), "no");

    run.pointer(5, 5);
    EXPECT_EQ(game::map_chosen(g), nullptr);
    run.press_and_release(engine::Key::right);
    ASSERT_EQ(game::map_chosen(g), run.tile(0));
    run.press_and_release(engine::Key::enter);
    EXPECT_EQ(g.scene().name, "dirt_and_emeralds");
    EXPECT_EQ(g.level_current, 0);
}

// Texts are centred on the tile's middle; the stars stand a star's width
// apart, half a star below the tile's box.
TEST(LevelMap, TilesAndTheDeleteButtonDrawTheirTextsAndStars) {
    Campaign run(fresh_data_dir());
    game::Game& g = run.g();
    g.level_current = 0;
    run.finish_level(false, false);
    const engine::World::Area open = g.drawn_area(*run.tile(0)), locked = g.drawn_area(*run.tile(17));
    const float ox = open.x + open.w / 2, oy = open.y + open.h / 2;
    const float lx = locked.x + locked.w / 2, ly = locked.y + locked.h / 2;
    auto drawn = [&] {
        campaign_test::RecordingCanvas canvas;
        g.render(canvas);
        return canvas;
    };
    using T = campaign_test::RecordingCanvas::Text;
    auto same = [](const T& t, float x, float y, engine::Colour c) { return t.x == x && t.y == y && t.colour == c; };
    const engine::Colour grey{128, 128, 128, 255};

    campaign_test::RecordingCanvas plain = drawn();
    const auto zero = plain.texts_of("0"), seventeen = plain.texts_of("17");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_TRUE(same(zero[0], ox, oy, engine::black));
    ASSERT_EQ(seventeen.size(), 1u);
    EXPECT_TRUE(same(seventeen[0], lx, ly, engine::white));
    std::vector<campaign_test::RecordingCanvas::Picture> stars;
    for (const auto& p : plain.pictures)
        if (p.name.rfind("star_", 0) == 0 && p.y > oy && p.y < open.y + open.h + 16 && p.x > open.x - 24 &&
            p.x < open.x + open.w + 8)
            stars.push_back(p);
    ASSERT_EQ(stars.size(), 3u);
    const std::string names[] = {"star_exit", "star_unearned", "star_unearned"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars[static_cast<std::size_t>(i)].name, names[i]);
        EXPECT_EQ(stars[static_cast<std::size_t>(i)].x, ox + static_cast<float>(i - 1) * 16 - 8);
        EXPECT_EQ(stars[static_cast<std::size_t>(i)].y, oy + open.h / 2);
    }
    auto alpha_at = [&](const engine::World::Area& a) {
        for (const auto& p : plain.pictures)
            if (p.name == "level_tile" && p.x == a.x && p.y == a.y) return p.alpha;
        return -1.0f;
    };
    EXPECT_EQ(alpha_at(open), 1.0f);
    EXPECT_EQ(alpha_at(locked), 0.2f);

    run.pointer(static_cast<int>(ox), static_cast<int>(oy));
    campaign_test::RecordingCanvas hovered = drawn();
    const auto label = hovered.texts_of("Level0"), name = hovered.texts_of("Dig for Emeralds");
    ASSERT_EQ(label.size(), 3u);
    ASSERT_EQ(name.size(), 3u);
    const float top = oy - 2 * game::text_font_size;
    EXPECT_TRUE(same(label[0], ox, top, engine::black));
    EXPECT_TRUE(same(label[1], ox + 4, top + 4, grey));
    EXPECT_TRUE(same(label[2], ox + 2, top + 2, engine::white));
    EXPECT_TRUE(same(name[2], ox + 2, oy + 2, engine::white));
    EXPECT_TRUE(hovered.texts_of("0").empty());

    // A label that would run off the scene's edge is moved inside it, the
    // shadow included.
    game::SceneThing& edge = *run.tile(6);  // in the right-most column
    edge.level_unlocked = 1;
    const engine::World::Area e = g.drawn_area(edge);
    run.pointer(static_cast<int>(e.x + e.w / 2), static_cast<int>(e.y + e.h / 2));
    const engine::NullCanvas measure;
    const std::string title = engine::title_of(g.scenes[static_cast<std::size_t>(edge.var_room_ID)]);
    const auto at_edge = drawn().texts_of(title);
    ASSERT_EQ(at_edge.size(), 3u);
    for (const T& t : at_edge) {
        const float half = measure.text_width(0, title) / 2;
        EXPECT_GE(t.x - half, 0) << title;
        EXPECT_LE(t.x + half, static_cast<float>(g.scene_width())) << title;
    }
    EXPECT_LT(at_edge[0].x, e.x + e.w / 2);  // moved left, away from the edge

    const engine::World::Area kill = g.drawn_area(*run.object("o_KILL_SAVEGAME"));
    const float kx = kill.x + kill.w / 2, ky = kill.y + kill.h / 2;
    const auto offer = drawn().texts_of("Delete SaveGame");
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_TRUE(same(offer[0], kx, ky, grey));
    EXPECT_TRUE(same(offer[1], kx + 4, ky + 4, engine::black));
    EXPECT_TRUE(same(offer[2], kx + 2, ky + 2, engine::white));
    run.click("o_KILL_SAVEGAME");
    EXPECT_EQ(drawn().texts_of("Are you sure ???").size(), 3u);
}

TEST(LevelMap, StoredRecordsReplaceTheSceneSettingsAndShortFilesAreReported) {
    struct Case {
        const char* what;
        std::string map;
        std::size_t records;
        std::size_t messages;
    };
    const Case cases[] = {
        {"all 18 records", "Overworld1", 18, 0},
        {"17 of 18", "Overworld1", 17, 1},
        {"18 records on a map of 22", "Overworld2", 18, 4},
        {"header and total only", "Overworld2", 0, 22},
    };
    for (const Case& c : cases) {
        const auto dir = fresh_data_dir();
        std::vector<std::array<double, 7>> records;
        for (std::size_t i = 0; i < c.records; ++i)
            records.push_back({100.0 + static_cast<double>(i), 2, 1, 50, 1, 0, 1});
        write_progress(dir, c.map, progress("levelmap0", 7, records));
        Campaign run(dir);
        if (c.map == "Overworld2") run.click("o_levelgroup_next");
        run.frames(1);
        ASSERT_EQ(run.g().scene().name, c.map) << c.what;
        EXPECT_EQ(run.g().messages, std::vector<std::string>(c.messages, "Savefile Problem, file too short!")) << c.what;
        EXPECT_EQ(run.g().level_stars_total, 7) << c.what;
        const auto tiles = run.tiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (i < c.records) {
                EXPECT_EQ(tiles[i]->level_no, 100 + static_cast<int>(i)) << c.what;
                EXPECT_EQ(tiles[i]->level_stars_needed4unlock, 50) << c.what;
                EXPECT_EQ(tiles[i]->stars, 2) << c.what;
                EXPECT_EQ(tiles[i]->star3, 1) << c.what;
            } else {
                EXPECT_LT(tiles[i]->level_no, 100) << c.what << " tile " << i;
                EXPECT_EQ(tiles[i]->stars, 0) << c.what;
            }
        }
    }
}

TEST(LevelMap, AFileOfAnotherKindIsIgnoredAndADamagedOneDeleted) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> messages;
        bool kept;
    };
    const std::string other = game::encode_container(game::value_list_to_text(progress("levelmap1", 9, {})));
    const std::string no_list = game::encode_container("hello");
    const std::string empty = game::encode_container("");
    std::string damaged = game::encode_container(game::value_list_to_text(progress("levelmap0", 9, {})));
    damaged[2] = static_cast<char>(damaged[2] ^ 0x40);
    const Case cases[] = {
        {"another header", other, {}, true},
        {"a payload that is no list", no_list, {}, true},
        {"an empty payload", empty, {}, true},
        {"a damaged file", damaged, {"Savegame File is Corrupted!"}, false},
    };
    for (const Case& c : cases) {
        const auto dir = fresh_data_dir();
        std::ofstream(dir / "Overworld1.lvlmap", std::ios::binary) << c.bytes;
        Campaign run(dir);
        EXPECT_EQ(run.g().messages, c.messages) << c.what;
        EXPECT_EQ(run.g().level_stars_total, 0) << c.what;
        EXPECT_EQ(run.tile(0)->level_unlocked, 1) << c.what;
        EXPECT_EQ(run.tile(1)->level_unlocked, 0) << c.what;
        EXPECT_EQ(std::filesystem::exists(dir / "Overworld1.lvlmap"), c.kept) << c.what;
    }
}

TEST(LevelMap, TheDeleteButtonNeedsTwoClicksWithoutLeaving) {
    for (const bool leave_between : {false, true}) {
        const auto dir = fresh_data_dir();
        write_progress(dir, "Overworld1", progress("levelmap0", 5, std::vector<std::array<double, 7>>(18, {1, 1, 1, 0, 1, 0, 0})));
        Campaign run(dir);
        game::Game& g = run.g();
        ASSERT_EQ(g.level_stars_total, 5);
        run.click("o_KILL_SAVEGAME");
        EXPECT_EQ(run.object("o_KILL_SAVEGAME")->really_delete, 1);
        if (leave_between) {
            run.pointer(5, 5);
            EXPECT_EQ(run.object("o_KILL_SAVEGAME")->really_delete, 0);
        }
        run.click("o_KILL_SAVEGAME");
        run.frames(1);
        if (leave_between) {
            EXPECT_EQ(run.object("o_KILL_SAVEGAME")->really_delete, 1);
            EXPECT_TRUE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
            EXPECT_EQ(g.level_stars_total, 5);
            EXPECT_EQ(g.scene_restarts(), 0);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / "Overworld1.lvlmap"));
            EXPECT_EQ(g.level_stars_total, 0);
            EXPECT_EQ(g.scene_restarts(), 1);
            EXPECT_EQ(run.tile(0)->level_unlocked, 1);
            EXPECT_EQ(run.tile(0)->stars, 0);
            EXPECT_EQ(run.tile(1)->level_unlocked, 0);
            EXPECT_EQ(run.object("o_KILL_SAVEGAME")->really_delete, 0);
            EXPECT_FALSE(run.object("o_reboot")->active);  // the map put them out of action again
        }
    }
}

TEST(LevelMap, SwitchingMapsStartsTheOtherFromItsOwnFile) {
    const auto dir = fresh_data_dir();
    Campaign run(dir);
    game::Game& g = run.g();
    g.level_current = 0;
    run.finish_level(true, true);
    ASSERT_EQ(g.level_stars_total, 3);
    run.click("o_levelgroup_next");
    run.frames(1);
    EXPECT_EQ(g.scene().name, "Overworld2");
    EXPECT_EQ(g.level_stars_total, 0);
    EXPECT_EQ(g.level_active_overworld_no, 2);
    for (const game::SceneThing* t : run.tiles()) EXPECT_EQ(t->level_unlocked, t->level_no == 0 ? 1 : 0);
    for (const int level : {19, 20, 21}) {
        EXPECT_EQ(run.tile(level)->level_stars_needed4unlock, level);
        EXPECT_EQ(run.tile(level)->var_room_ID, 1);
    }
    run.click("o_levelgroup_pre");
    run.frames(1);
    EXPECT_EQ(g.scene().name, "Overworld1");
    EXPECT_EQ(g.level_stars_total, 3);
    EXPECT_EQ(run.tile(0)->stars, 3);
}

// Both maps say how to start until a first level is opened, and never after,
// in this run or the next.
TEST(LevelMap, TheMapsSayHowToStartUntilALevelIsOpened) {
    const auto dir = fresh_data_dir();
    const auto says = [](game::Game& g) {
        campaign_test::RecordingCanvas canvas;
        g.render(canvas);
        return canvas.texts_of(std::string(game::map_start_line)).size() == 1;
    };
    {
        Campaign run(dir);
        EXPECT_TRUE(says(run.g()));
        run.click("o_jump_to_level", 0);  // locked: nothing opened yet
        EXPECT_TRUE(says(run.g()));
        run.click("o_levelgroup_next");
        ASSERT_EQ(run.g().scene().name, "Overworld2");
        EXPECT_TRUE(says(run.g()));
        run.click("o_levelgroup_pre");
        run.click("o_jump_to_level", 17);  // level 0
        run.finish_level(false, false);
        ASSERT_EQ(run.g().scene().name, "Overworld1");
        EXPECT_FALSE(says(run.g()));
    }
    // The next run reads its settings before the first map, as the game does.
    Campaign again(dir, false);
    game::load_settings(again.g());
    again.g().goto_scene(1);
    again.frames(2);
    ASSERT_EQ(again.g().scene().name, "Overworld1");
    EXPECT_FALSE(says(again.g()));
}

}  // namespace
