/*
 * Writes the level and score texts and plays the interface sounds; an unset label, source or clip
 * is skipped. The click plays as the source's own clip, while the other sounds go through
 * play_once on that same source.
 */
#include "core/UI_manager.h"

#include <string>

#include "core/GameData.h"
#include "core/respawner.h"

void UI_manager::ShowLevelNum() {
  // The saved level counts from 0, so a stored 0 reads "Level 1".
  if (Level_text) Level_text->text = "Level " + std::to_string(GameData::Level() + 1);
}

void UI_manager::ShowScoreSum() {
  respawner::with_i([this](respawner& r) {
    if (Score_text) Score_text->text = std::to_string(r.Score);
  });
}

void UI_manager::PlayButtonClick() {
  if (ButtonClic) ButtonClic->play();
}

void UI_manager::play_once(const engine::ClipPtr& clip) {
  if (ButtonClic && clip) ButtonClic->play_one_shot(clip);
}

void UI_manager::PlayNegativeButtonClick() { play_once(negativButtonClick); }
void UI_manager::PlayCoins() { play_once(coins); }
void UI_manager::PlayArrowInGoal() { play_once(arrowInGoal); }
void UI_manager::PlayBowLoading() { play_once(bowLoading); }
void UI_manager::PlayMiss() { play_once(miss); }
void UI_manager::PlayBomb() { play_once(Bomb); }
