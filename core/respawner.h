#pragma once
// The game controller: the screens and the moves between them, level loading, the background, the
// respawn of the blade, the points of the current attempt, and the end-of-attempt sequences (level
// complete, game over, quit screen). Its routines all belong to it, so that one stop of all of them
// ends the respawn routine, every pending fruit check and any running sequence together.

#include <cstdint>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class respawner : public engine::Singleton<respawner> {
 public:
  // --- set by the scene ---
  std::vector<const engine::Template*> knifes;     // the sixteen blades, indexed by GameData::knifeToSpawn
  std::vector<const engine::Template*> Levels;     // the 301 levels; slot k holds level k + 1
  std::vector<engine::ObjectRef> timeBackGrounds;  // the seven backgrounds
  engine::ObjectRef MainPannel, LevelCompletePannel, KnifesPannel, SettingsPannel, GameOverPannel, QuitPannel;
  engine::ObjectRef GPbackButton;
  engine::ObjectRef nextButton, weaponButtonLCP, BackButtonOfLevelCompletePannel;
  engine::ObjectRef GOPrestartButton, GOPcontinueButton, GOPbackButton;
  engine::ObjectRef QP_QuitButton, QP_ResumeButton;
  engine::ObjectRef target, apple_half_1, apple_half_2, apple_half_3, CoinsObject;
  engine::ObjectRef missfon;

  // --- state ---
  std::int32_t Score = 0;  // points of the current attempt
  bool isBomb = false;     // a bomb was touched; cleared only by the game-over sequence

  // --- screen button handlers ---
  void startFirstLevel();
  void From_StartPannel_to_KnifesPannel();
  void From_KnifesPannel_to_StartPannel();
  void From_StartPannel_to_SettingsPannel();
  void From_SettingsPannel_to_StartPannel();
  void ShowQuitPannel();
  void Resume();
  void Back();
  void startLevels();
  void weaponsFromLCP();
  void Restart();
  void CoinsMinus();

  // --- called by other classes ---
  void ScoreCount();
  void SetBackGround();
  void ClearBackGround();
  void GameOver();
  void ShowLevelCompletePannel();
  /// The fruit check: 0.01 s later, shows the level-complete screen if no fruit is left.
  engine::Routine ChekFruitsRutine();
  void ChekFruits();

  void awake() override;
  void update() override;

 private:
  engine::Routine KnifeRespaunerRutine();
  engine::Routine ScoreCountDownRoutine();
  engine::Routine GameOverRoutine();
  engine::Routine QuitPannelRoutine();
  void LoadLevel();
  void PlayClick();
  void ShowCoins();
};
