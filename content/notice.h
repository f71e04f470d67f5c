#pragma once
// A brief line of text where the player pressed a button that did nothing they could see (a
// refused purchase or continue, a share that went to the clipboard): it fades in, stays a moment and
// fades out by itself. It takes no press, so whatever lies under it stays usable, and a new notice
// replaces the one showing. It belongs to its screen: hiding the screen ends it.

#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/ref.h"

namespace content {

class Notice : public engine::Behaviour {
 public:
  /// Fade in, hold and fade out, in seconds of game time.
  static constexpr double fade_in = 0.12, hold = 1.3, fade_out = 0.45;

  /// Shows `text` centred at `pos` (view pixels on its canvas, origin at the centre, y up), moved
  /// sideways as far as needed to lie wholly inside the view.
  void show(const std::string& text, engine::Vec2 pos);

  engine::Ref<engine::TextLabel> label;
  /// The backing pill and its rim, sized to the text at each show.
  engine::Ref<engine::CapsuleRenderer> back, rim;

  void update() override;
  void on_disable() override;

 private:
  void apply(float alpha);
  double age_ = 0;
};

/// A notice, hidden, under `screen`, sorted over everything else on its canvas.
Notice& build_notice(engine::GameObject& screen);

}  // namespace content
