#pragma once
// The blade shop: sixteen blade buttons. Blade 1 is free; blades 2 to 16 are bought once with coins
// (on the first press, no confirmation) and then selected; pressing an unlocked blade selects it
// (the saved knifeToSpawn). The screen shows the selected blade's icon and name with a slow pulse,
// marks its button with the lighter colour, hides the lock overlay of every blade bought, and turns
// its rays slowly. It keeps no state of its own: what it shows is rebuilt from the saved state each
// time it is shown.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/button.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class Knifes_Pannel : public engine::Behaviour {
 public:
  /// Index = blade number - 1 (set in the template).
  std::vector<engine::ObjectRef> knifeIcons;
  std::vector<engine::ObjectRef> knifeNames;
  std::vector<engine::Ref<engine::Button>> buttons;
  /// The lock overlays of blades 2 to 16: negativs[k - 2] covers blade k.
  std::vector<engine::ObjectRef> negativs;
  engine::ObjectRef rays;

  /// Button image colours: the selected blade, and every other after a selection.
  static constexpr engine::Color selected_color{0.3803922f, 0.454902f, 0.4470588f, 1};
  static constexpr engine::Color other_color{0.1372549f, 0.3254902f, 0.3607843f, 1};
  /// Price in coins of blade k (2 to 16).
  static std::int32_t price(int blade);

  void oneButton();
  void twoButton();
  void threeButton();
  void fourButton();
  void fiveButton();
  void sixButton();
  void sevenButton();
  void eightButton();
  void nineButton();
  void tenButton();
  void elevenButton();
  void tvelveButton();
  void thirteenButton();
  void fourteenButton();
  void fifteenButton();
  void sixteenButton();

  void on_enable() override;
  void update() override;

 private:
  void ClearIcons();
  void ClearNames();
  void GetColored();
  void GetBackColored();
  engine::Routine IconChangeScaleRutine();
  /// The handler of blade k = 2 to 16: buys it when it is locked and the coins suffice, then selects
  /// it if it is unlocked; otherwise refuses.
  void buy_or_select(int blade);
  void select(int blade);
};
