#pragma once
// The UI hub: the three heads-up texts (level, coins, score) and the one audio source through which
// every interface sound is played. Its own clip is the click; every other clip plays once over it.

#include "engine/audio/audio_source.h"
#include "engine/render/text_label.h"
#include "engine/scene/singleton.h"

class UI_manager : public engine::Singleton<UI_manager> {
 public:
  engine::Ref<engine::TextLabel> Level_text;
  engine::Ref<engine::TextLabel> Coins_text;
  engine::Ref<engine::TextLabel> Score_text;
  engine::Ref<engine::AudioSource> ButtonClic;
  engine::ClipPtr negativButtonClick;
  engine::ClipPtr coins;
  engine::ClipPtr arrowInGoal;
  engine::ClipPtr bowLoading;
  engine::ClipPtr miss;
  engine::ClipPtr Bomb;

  /// Level_text = "Level " + (saved level + 1).
  void ShowLevelNum();
  /// Score_text = the controller's Score.
  void ShowScoreSum();
  /// Restarts the click (the source's own clip).
  void PlayButtonClick();
  void PlayNegativeButtonClick();
  void PlayCoins();
  void PlayArrowInGoal();
  void PlayBowLoading();
  void PlayMiss();
  void PlayBomb();

  void awake() override { ShowLevelNum(); }

 private:
  void play_once(const engine::ClipPtr& clip);
};
