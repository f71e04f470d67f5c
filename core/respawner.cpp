/*
 * Runs the cycle of play: it loads the saved level, keeps a blade available, counts points and
 * switches between the screens. Each phase lives in a routine of this object, so stop_all_routines
 * is how one phase ends before the next begins, and a new routine must be started after that call.
 * Blades and fruits report back through GameOver, ScoreCount and ChekFruitsRutine, while the
 * buttons' handlers resume, restart or leave. Score holds the points of the current attempt; the
 * level slot and the coins are kept in GameData. Objects of a level or a blade are found by tag,
 * not by stored references.
 */
#include "core/respawner.h"

#include <cassert>
#include <limits>
#include <string>

#include "ads/AdManager.h"
#include "core/GameData.h"
#include "core/TweenExtensions.h"
#include "core/UI_manager.h"
#include "core/blade_rest.h"
#include "engine/input.h"
#include "engine/scene/world.h"

using engine::GameObject;

namespace {

engine::World& world() { return engine::World::current(); }

void destroy_tagged(const char* tag) {
  for (engine::GameObject* g : world().find_with_tag(tag)) world().destroy(*g);
}

// Every button punch of the end-of-attempt screens.
void punch(const engine::ObjectRef& button, float delay) {
  TweenExtensions::PunchScale(button, {0.2f, 0.2f, 0}, 1, delay);
}

// The slot after the saved one; after the last slot, 0. Written as one value, so that no reader and
// no saved file ever sees a slot past the last.
std::int32_t next_level_slot() {
  const std::int32_t next = GameData::Level() + 1;
  return next <= GameData::last_level_slot ? next : 0;
}

}  // namespace

// ---------------------------------------------------------------- set-up and per frame

void respawner::awake() {
  engine::set_active(MainPannel, true);
  Score = 0;
  UI_manager::with_i([this](UI_manager& u) {
    if (u.Score_text) u.Score_text->text = std::to_string(Score);
  });
  ShowCoins();
}

void respawner::update() {
  // Developer keys: jump the saved level slot.
  engine::Input& in = world().input();
  if (in.key_went_down(engine::Key::O)) GameData::Level(52);
  if (in.key_went_down(engine::Key::I)) GameData::Level(237);
  if (in.key_went_down(engine::Key::P)) GameData::Level(299);
}

void respawner::ShowCoins() {
  UI_manager::with_i([](UI_manager& u) {
    if (u.Coins_text) u.Coins_text->text = std::to_string(GameData::Coins());
  });
}

void respawner::PlayClick() { UI_manager::with_i(&UI_manager::PlayButtonClick); }

// Looks every 0.05 s for an object tagged "knife" and places a blade when there is none, so a
// blade in flight holds back the next until it is destroyed. It never ends by itself; GameOver,
// ShowLevelCompletePannel, ShowQuitPannel and Back stop it.
engine::Routine respawner::KnifeRespaunerRutine() {
  engine::set_active(GPbackButton, true);
  for (;;) {
    if (!world().find_first_with_tag("knife")) {
      std::int32_t k = GameData::knifeToSpawn();
      assert(k >= 0 && static_cast<std::size_t>(k) < knifes.size() && knifes[k] &&
             "the scene sets all sixteen blades");
      world().instantiate(*knifes[static_cast<std::size_t>(k)], blade_rest_point, 0);
    }
    co_await engine::wait(0.05);
  }
}

// Adds the level of the saved slot without removing an earlier one, so objects tagged "level" must
// be cleared beforehand, as Restart, Back and ScoreCountDownRoutine do.
void respawner::LoadLevel() {
  std::int32_t slot = GameData::Level();
  assert(slot >= 0 && static_cast<std::size_t>(slot) < Levels.size() && Levels[slot] &&
         "the scene sets all 301 levels");
  world().instantiate(*Levels[static_cast<std::size_t>(slot)], {0, 0, 0}, 0);
}

void respawner::SetBackGround() {
  for (std::size_t k = 0; k < 7 && k < timeBackGrounds.size(); ++k)
    engine::set_active(timeBackGrounds[k], false);
  int r = world().random().range(0, 7);
  // With fewer than seven backgrounds a draw past the end shows none: with five entries, a draw of
  // 5 leaves them all off.
  if (static_cast<std::size_t>(r) < timeBackGrounds.size())
    engine::set_active(timeBackGrounds[static_cast<std::size_t>(r)], true);
}

void respawner::ClearBackGround() {
  for (const engine::ObjectRef& b : timeBackGrounds) engine::set_active(b, false);
}

// ---------------------------------------------------------------- screen handlers

void respawner::startFirstLevel() {
  // Despite the name, play begins at the saved slot, which need not be 0.
  engine::set_active(MainPannel, false);
  start_routine(KnifeRespaunerRutine());
  LoadLevel();
  SetBackGround();
}

void respawner::startLevels() {
  // Tests the slot just finished, before it advances: completing slot 14 brings no advertisement,
  // completing slot 15 may.
  if (GameData::Level() >= 15 && world().random().range(0.0f, 1.0f) < 0.3f) {
    AdManager::with_i([](AdManager& ads) { ads.ShowInterstitial(0); });
  }
  Score = 0;
  const std::int32_t next = next_level_slot();
  // Must be written before LoadLevel and ShowLevelNum, which both work from the saved slot.
  GameData::Level(next);
  engine::set_active(LevelCompletePannel, false);
  PlayClick();
  // Slot 0 means that the last level was completed; the player then returns to the start screen
  // instead of going straight into a level.
  if (next != 0) {
    start_routine(KnifeRespaunerRutine());
    LoadLevel();
    SetBackGround();
  } else {
    engine::set_active(MainPannel, true);
    ClearBackGround();
  }
  UI_manager::with_i([](UI_manager& u) {
    u.ShowLevelNum();
    u.ShowScoreSum();
  });
}

void respawner::weaponsFromLCP() {
  Score = 0;
  // This way out of the level-complete screen bypasses startLevels, so it advances the slot
  // itself; otherwise the finished level would come up again. No level is loaded here.
  GameData::Level(next_level_slot());
  ClearBackGround();
  engine::set_active(LevelCompletePannel, false);
  engine::set_active(KnifesPannel, true);
  PlayClick();
  UI_manager::with_i([](UI_manager& u) {
    u.ShowLevelNum();
    u.ShowScoreSum();
  });
}

void respawner::Restart() {
  // A lost attempt leaves its level standing, so the old one goes before LoadLevel adds a fresh
  // copy of the same slot.
  destroy_tagged("level");
  Score = 0;
  engine::set_active(GameOverPannel, false);
  UI_manager::with_i(&UI_manager::ShowScoreSum);
  LoadLevel();
  start_routine(KnifeRespaunerRutine());
}

void respawner::CoinsMinus() {
  std::vector<GameObject*> fruits = world().find_with_tag("fruit");
  // Continuing costs 50 coins and needs a fruit still to cut. The level and Score stay as they
  // were, and only a new blade is added. With 49 coins, or no fruit left, nothing is charged and
  // the refusal sounds.
  if (GameData::Coins() >= 50 && !fruits.empty()) {
    GameData::Coins(GameData::Coins() - 50);
    ShowCoins();
    engine::set_active(GameOverPannel, false);
    start_routine(KnifeRespaunerRutine());
    PlayClick();
  } else {
    UI_manager::with_i(&UI_manager::PlayNegativeButtonClick);
  }
}

void respawner::Resume() {
  engine::set_active(QuitPannel, false);
  // ShowQuitPannel removed the blade but kept the level and Score, so restarting the spawner is
  // enough to go on.
  start_routine(KnifeRespaunerRutine());
  PlayClick();
}

void respawner::Back() {
  // Comes first so that the spawner cannot replace the blade destroyed below. The saved slot is
  // not changed.
  stop_all_routines();
  engine::set_active(QuitPannel, false);
  engine::set_active(LevelCompletePannel, false);
  engine::set_active(GameOverPannel, false);
  destroy_tagged("knife");
  destroy_tagged("level");
  Score = 0;
  UI_manager::with_i([](UI_manager& u) {
    if (u.Score_text) u.Score_text->text = "0";
  });
  engine::set_active(MainPannel, true);
  PlayClick();
  ClearBackGround();
}

void respawner::From_StartPannel_to_KnifesPannel() {
  engine::set_active(MainPannel, false);
  engine::set_active(KnifesPannel, true);
  PlayClick();
}

void respawner::From_KnifesPannel_to_StartPannel() {
  engine::set_active(MainPannel, true);
  engine::set_active(KnifesPannel, false);
  ClearBackGround();
  PlayClick();
}

void respawner::From_StartPannel_to_SettingsPannel() {
  engine::set_active(MainPannel, false);
  engine::set_active(SettingsPannel, true);
  PlayClick();
}

void respawner::From_SettingsPannel_to_StartPannel() {
  engine::set_active(MainPannel, true);
  engine::set_active(SettingsPannel, false);
  PlayClick();
}

// ---------------------------------------------------------------- points

void respawner::ScoreCount() {
  // Stops at the largest 32-bit value, because adding 1 to it would be signed overflow.
  if (Score < std::numeric_limits<std::int32_t>::max()) Score = Score + 1;
  UI_manager::with_i(&UI_manager::ShowScoreSum);
}

// ---------------------------------------------------------------- level complete

void respawner::ChekFruits() { start_routine(ChekFruitsRutine()); }

engine::Routine respawner::ChekFruitsRutine() {
  // A burst fruit starts this check before it destroys itself, so an immediate search could still
  // find it; the short wait lets it go first.
  co_await engine::wait(0.01);
  if (!world().find_first_with_tag("fruit")) {
    ShowLevelCompletePannel();
    engine::set_active(GPbackButton, false);
  }
}

void respawner::ShowLevelCompletePannel() {
  // Stops the spawner and any other pending fruit checks, so that two fruits cut almost together
  // lead to one countdown, not two.
  stop_all_routines();
  start_routine(ScoreCountDownRoutine());
}

engine::Routine respawner::ScoreCountDownRoutine() {
  // A blade decides 0.32 s after its release, well within this wait. If the same shot touched a
  // bomb, GameOver stops this routine here, before any coins are credited.
  co_await engine::wait(1.25);
  // The ways out stay hidden until the count has finished, and are shown again near the end of
  // this routine.
  engine::set_active(nextButton, false);
  engine::set_active(weaponButtonLCP, false);
  engine::set_active(LevelCompletePannel, true);
  destroy_tagged("level");
  engine::set_active(BackButtonOfLevelCompletePannel, false);
  // Credits the whole Score before the loop below counts it down to 0. The coin text is refreshed
  // only after the count, together with its sound.
  GameData::Coins(GameData::CoinsPlus(Score));
  UI_manager::with_i(&UI_manager::PlayArrowInGoal);
  TweenExtensions::ShakeScale(target, {0.002f, 0.002f, 1}, 1.5f, 0);
  TweenExtensions::RotateFrom(apple_half_1, {0, 0, -48}, 1.05f, 0, EaseType::easeOutBounce);
  TweenExtensions::RotateFrom(apple_half_2, {0, 0, 37}, 1.05f, 0, EaseType::easeOutBounce);
  TweenExtensions::RotateFrom(apple_half_3, {0, 0, -34}, 1.05f, 0, EaseType::easeOutBounce);
  co_await engine::wait(0.01);
  // The counter fixes the number of steps while Score itself falls: from 3 the text shows 2, 1, 0.
  for (std::int32_t counter = Score; counter > 0; --counter) {
    Score = Score - 1;
    UI_manager::with_i([this](UI_manager& u) {
      if (u.Score_text) u.Score_text->text = std::to_string(Score);
    });
    co_await engine::wait(0.01);
  }
  co_await engine::wait(0.5);
  ShowCoins();
  UI_manager::with_i(&UI_manager::PlayCoins);
  TweenExtensions::PunchScale(CoinsObject, {0.25f, 0.25f, 0}, 0.75f, 0);
  co_await engine::wait(0.8);
  engine::set_active(BackButtonOfLevelCompletePannel, true);
  engine::set_active(nextButton, true);
  engine::set_active(weaponButtonLCP, true);
  for (;;) {
    punch(nextButton, 0);
    punch(weaponButtonLCP, 0.25f);
    co_await engine::wait(4);
  }
}

// ---------------------------------------------------------------- game over

void respawner::GameOver() {
  engine::set_active(GPbackButton, false);
  engine::set_active(QuitPannel, false);
  // Ends the spawner before the blade is destroyed, and must precede the start of GameOverRoutine,
  // which it would otherwise stop. The level is kept so that CoinsMinus can continue it.
  stop_all_routines();
  destroy_tagged("knife");
  start_routine(GameOverRoutine());
}

engine::Routine respawner::GameOverRoutine() {
  // After a bomb, missfon shows from 0.6 to 1.2 s and the panel follows at 1.2 s. After a miss,
  // missfon shows at once, the sound comes at 0.15 s and the panel at 0.75 s. The mark is cleared
  // as soon as it is read.
  if (isBomb) {
    isBomb = false;
    co_await engine::wait(0.6);
    engine::set_active(missfon, true);
    co_await engine::wait(0.6);
  } else {
    engine::set_active(missfon, true);
    co_await engine::wait(0.15);
    UI_manager::with_i(&UI_manager::PlayMiss);
    co_await engine::wait(0.6);
  }
  engine::set_active(missfon, false);
  engine::set_active(GameOverPannel, true);
  co_await engine::wait(0.5);
  for (;;) {
    punch(GOPrestartButton, 0);
    punch(GOPcontinueButton, 0.5f);
    punch(GOPbackButton, 0.25f);
    co_await engine::wait(4);
  }
}

// ---------------------------------------------------------------- quit screen

void respawner::ShowQuitPannel() {
  stop_all_routines();
  start_routine(QuitPannelRoutine());
  destroy_tagged("knife");
  // A blade's shadow is instantiated separately, and knife destroys it only on a press, so
  // removing a waiting blade would leave it behind.
  destroy_tagged("shadow");
  PlayClick();
}

engine::Routine respawner::QuitPannelRoutine() {
  engine::set_active(QuitPannel, true);
  // Both buttons stay hidden for 0.35 s, then appear with a punch. After 5 s they punch again
  // every 4 s, the second one half a second after the first.
  engine::set_active(QP_QuitButton, false);
  engine::set_active(QP_ResumeButton, false);
  co_await engine::wait(0.35);
  engine::set_active(QP_QuitButton, true);
  engine::set_active(QP_ResumeButton, true);
  punch(QP_QuitButton, 0);
  punch(QP_ResumeButton, 0);
  co_await engine::wait(5);
  for (;;) {
    punch(QP_QuitButton, 0);
    punch(QP_ResumeButton, 0.5f);
    co_await engine::wait(4);
  }
}
