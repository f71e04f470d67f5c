#include "content/interface_sounds.h"

#include <memory>

#include "core/UI_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using namespace engine::synth;

engine::ClipPtr clip(engine::AudioClip c) { return std::make_shared<const engine::AudioClip>(std::move(c)); }

}  // namespace

void add_interface_sounds(UI_manager& ui, engine::GameObject& source) {
  // A short bright tick.
  auto click =
      clip(tone("click", 1500, 0.045f, Wave::triangle, {.amplitude = 0.45f, .attack = 0.002f, .decay = 70}));
  // Two low buzzes: "no".
  ui.negativButtonClick = clip(
      concat("negativButtonClick", tone("no1", 180, 0.09f, Wave::square, {.amplitude = 0.28f, .decay = 12}),
             tone("no2", 140, 0.14f, Wave::square, {.amplitude = 0.28f, .decay = 14})));
  // A rising pair of bell tones.
  ui.coins = clip(concat("coins", tone("ding1", 1320, 0.08f, Wave::sine, {.amplitude = 0.4f, .decay = 25}),
                         tone("ding2", 1980, 0.32f, Wave::sine, {.amplitude = 0.4f, .decay = 9})));
  // A thump with a short rattle: the blade lands in the target.
  ui.arrowInGoal =
      clip(mix("arrowInGoal", sweep("thump", 220, 70, 0.18f, Wave::sine, {.amplitude = 0.6f, .decay = 18}),
               noise("rattle", 0.12f, 0.35f, {.amplitude = 0.25f, .decay = 30})));
  // A tightening string: a rising sweep.
  ui.bowLoading = clip(
      sweep("bowLoading", 260, 620, 0.35f, Wave::saw, {.amplitude = 0.18f, .attack = 0.02f, .decay = 3}));
  // A falling "whoop".
  ui.miss = clip(sweep("miss", 520, 160, 0.45f, Wave::triangle, {.amplitude = 0.4f, .decay = 3}));
  // A dull roar of noise.
  ui.Bomb = clip(mix("Bomb", noise("blast", 0.7f, 0.25f, {.amplitude = 0.7f, .attack = 0.003f, .decay = 6}),
                     sweep("boom", 110, 40, 0.5f, Wave::sine, {.amplitude = 0.6f, .decay = 5})));
  ui.ButtonClic = &source.add_component<engine::AudioSource>(click);
}

}  // namespace content
