/*
 * Runs the start screen. Each time it is enabled it refreshes the level and score through
 * UI_manager, resets its buttons and starts two endless, independent routines: one fades the
 * prompt, the other reveals the buttons and keeps punching them. Sharing and liking pass text or
 * an address built from StorePage to the platform.
 */
#include "core/StartPannel.h"

#include "core/StorePage.h"
#include "core/TweenExtensions.h"
#include "core/UI_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

void StartPannel::on_enable() {
  UI_manager::with_i([](UI_manager& ui) {
    ui.ShowLevelNum();
    ui.ShowScoreSum();
  });
  // A punch cut short when the screen was last hidden would leave a button mis-scaled.
  for (const engine::ObjectRef& b : {knifeButton, shareButton, likeButton})
    b->transform().set_local_scale({1, 1, 1});
  // KnifeButtonRoutine shows three of these again after half a second; nothing in this class shows
  // GPbackButton again.
  knifeButton->set_active(false);
  shareButton->set_active(false);
  GPbackButton->set_active(false);
  likeButton->set_active(false);
  start_routine(FadeOutandInRoutine());
  start_routine(KnifeButtonRoutine());
}

void StartPannel::SetPromptAlpha(float a) {
  engine::Color c = taptoplay->color();
  c.a = a;
  taptoplay->set_color(c);
}

// One step per frame: full, fading out, empty, fading in, and again.
engine::Routine StartPannel::FadeOutandInRoutine() {
  for (;;) {
    float a = 1;
    SetPromptAlpha(a);
    co_await engine::next_frame();
    for (;;) {
      // At 1.5 per second a fade lasts about two thirds of a second, whatever the frame rate.
      a -= 1.5f * static_cast<float>(world().delta_time());
      // Leaving before the colour is set keeps a negative alpha off the label; exactly 0 is set
      // one frame later. The fade in does the same above 1.
      if (a <= 0) break;
      SetPromptAlpha(a);
      co_await engine::next_frame();
    }
    co_await engine::next_frame();
    a = 0;
    SetPromptAlpha(a);
    co_await engine::next_frame();
    for (;;) {
      a += 1.5f * static_cast<float>(world().delta_time());
      if (a > 1) break;
      SetPromptAlpha(a);
      co_await engine::next_frame();
    }
    co_await engine::next_frame();
  }
}

void StartPannel::PunchButtons(float knifeDelay, float shareDelay, float likeDelay) {
  TweenExtensions::PunchScale(knifeButton, {0.2f, 0.2f, 0}, 1, knifeDelay);
  TweenExtensions::PunchScale(shareButton, {0.2f, 0.2f, 0}, 1, shareDelay);
  TweenExtensions::PunchScale(likeButton, {0.2f, 0.2f, 0}, 1, likeDelay);
}

// The first punch hits all three buttons together as they appear; from four seconds later each
// round starts them 0.2 seconds apart, in the order knife, share, like.
engine::Routine StartPannel::KnifeButtonRoutine() {
  co_await engine::wait(0.5);
  knifeButton->set_active(true);
  shareButton->set_active(true);
  likeButton->set_active(true);
  PunchButtons(0, 0, 0);
  co_await engine::wait(4);
  for (;;) {
    PunchButtons(0, 0.2f, 0.4f);
    co_await engine::wait(4);
  }
}

std::string StartPannel::ShareSubject() { return "Zandoro"; }

std::string StartPannel::ShareBody() {
  return "Take a look at the game Zandoro!\n \n " + StorePage::current().web_address;
}

void StartPannel::ShareGame() { ShareText(ShareSubject(), ShareBody()); }

// The platform's share service stands in for the system's send intent of plain text, started
// directly (no chooser of our own).
void StartPannel::ShareText(const std::string& subject, const std::string& body) {
  world().system<engine::Platform>().share().share(subject, body);
}

void StartPannel::Like() {
  world().system<engine::Platform>().addresses().open("market://details?id=" + StorePage::current().app_id);
}
