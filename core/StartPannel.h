#pragma once
// The start screen. Each time it is shown it refreshes the level and score texts, fades its
// tap-to-play prompt out and in, and brings in its three small buttons (blade shop, share, store
// page) with a punch after half a second. Its routines end when it is hidden.

#include <string>

#include "engine/behaviour.h"
#include "engine/render/graphic.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class StartPannel : public engine::Behaviour {
 public:
  /// The tap-to-play prompt, faded through its material colour's alpha.
  engine::Ref<engine::Graphic> taptoplay;
  /// The in-game back button, hidden whenever the start screen is shown.
  engine::ObjectRef GPbackButton;
  engine::ObjectRef knifeButton;
  engine::ObjectRef shareButton;
  engine::ObjectRef likeButton;

  /// Share button: hands a recommendation of the game, with its store page, to the share service.
  void ShareGame();
  /// Store-page button: opens the game's page in the app store.
  void Like();

  /// The subject and text that ShareGame shares.
  static std::string ShareSubject();
  static std::string ShareBody();

 protected:
  void on_enable() override;

 private:
  void ShareText(const std::string& subject, const std::string& body);
  engine::Routine FadeOutandInRoutine();
  engine::Routine KnifeButtonRoutine();
  void SetPromptAlpha(float a);
  void PunchButtons(float knifeDelay, float shareDelay, float likeDelay);
};
