/*
 * Runs the blade shop on top of GameData: a press may change the saved coins, unlock flag and
 * blade index, and the icon, name, button colour and pulse then follow from that index. Blade 1's
 * handler goes straight to select; the other handlers pass through buy_or_select, which may take
 * payment first. Blade numbers count from 1 but the saved index counts from 0, so select converts
 * before it saves, and it saves before anything reads the index back.
 */
#include "core/Knifes_Pannel.h"

#include <cassert>
#include <string>

#include "core/GameData.h"
#include "core/TweenExtensions.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

std::size_t index_of(int blade) { return static_cast<std::size_t>(blade - 1); }

}  // namespace

// Blades 2 and 16 have prices of their own; between them the price climbs by 50 a blade, from 300
// for blade 3 to 300 + 50 * 12 = 900 for blade 15.
std::int32_t Knifes_Pannel::price(int blade) {
  assert(blade >= 2 && blade <= 16);
  if (blade == 16) return 1000;
  if (blade == 2) return 200;
  return 300 + 50 * (blade - 3);
}

void Knifes_Pannel::on_enable() {
  assert(knifeIcons.size() == 16 && knifeNames.size() == 16 && buttons.size() == 16 &&
         negativs.size() == 15 && "the shop template sets all sixteen blades");
  // GameData repairs an index outside 0 to 15 as it is read, so it can index these lists directly.
  const std::size_t k = static_cast<std::size_t>(GameData::knifeToSpawn());
  ClearIcons();
  ClearNames();
  engine::set_active(knifeIcons[k], true);
  engine::set_active(knifeNames[k], true);
  start_routine(IconChangeScaleRutine());
  GetColored();
  respawner::with_i(&respawner::SetBackGround);
  for (int blade = 2; blade <= 16; ++blade) {
    // The overlay list starts at blade 2, one place later than the others: blade 2 uses entry 0
    // and blade 16 entry 14.
    if (GameData::ButtonEnable(blade)) engine::set_active(negativs[index_of(blade) - 1], false);
  }
}

void Knifes_Pannel::update() {
  if (engine::GameObject* r = rays.get()) r->transform().rotate(-15 * world().delta_time());
}

void Knifes_Pannel::ClearIcons() {
  for (const engine::ObjectRef& o : knifeIcons) engine::set_active(o, false);
}

void Knifes_Pannel::ClearNames() {
  for (const engine::ObjectRef& o : knifeNames) engine::set_active(o, false);
}

void Knifes_Pannel::GetColored() {
  const engine::Ref<engine::Button>& b = buttons[static_cast<std::size_t>(GameData::knifeToSpawn())];
  if (b && b->image) b->image->set_color(selected_color);
}

void Knifes_Pannel::GetBackColored() {
  for (const engine::Ref<engine::Button>& b : buttons) {
    if (b && b->image) b->image->set_color(other_color);
  }
}

// One pulse takes 1.5 seconds, half shrinking and half growing. The loop has no end of its own, so
// select stops it before starting another; otherwise each selection would add one more pulse
// running alongside.
engine::Routine Knifes_Pannel::IconChangeScaleRutine() {
  for (;;) {
    TweenExtensions::ScaleTo(knifeIcons[static_cast<std::size_t>(GameData::knifeToSpawn())], {3.4f, 3.4f, 1},
                             0.75f, 0, EaseType::easeInOutQuad);
    co_await engine::wait(0.75);
    TweenExtensions::ScaleTo(knifeIcons[static_cast<std::size_t>(GameData::knifeToSpawn())], {4, 4, 1}, 0.75f,
                             0, EaseType::easeInOutQuad);
    co_await engine::wait(0.75);
  }
}

void Knifes_Pannel::select(int blade) {
  stop_all_routines();
  UI_manager::with_i(&UI_manager::PlayButtonClick);
  GameData::knifeToSpawn(blade - 1);
  ClearIcons();
  ClearNames();
  engine::set_active(knifeIcons[index_of(blade)], true);
  engine::set_active(knifeNames[index_of(blade)], true);
  start_routine(IconChangeScaleRutine());
  // This paints every button, the chosen one included, so it has to come before GetColored.
  GetBackColored();
  GetColored();
}

void Knifes_Pannel::buy_or_select(int blade) {
  // A balance equal to the price is enough, and the check keeps the payment from going below zero:
  // 450 coins less 400 for blade 5 leaves 50.
  if (!GameData::ButtonEnable(blade) && GameData::Coins() >= price(blade)) {
    GameData::Coins(GameData::Coins() - price(blade));
    UI_manager::with_i([](UI_manager& ui) {
      if (ui.Coins_text) ui.Coins_text->text = std::to_string(GameData::Coins());
    });
    GameData::ButtonEnable(blade, true);
    engine::set_active(negativs[index_of(blade) - 1], false);
    GetBackColored();
    if (const engine::Ref<engine::Button>& b = buttons[index_of(blade)]; b && b->image)
      b->image->set_color(selected_color);
  }
  // The flag is read again here, so a blade bought just above is selected by the same press.
  if (GameData::ButtonEnable(blade)) {
    select(blade);
  } else {
    UI_manager::with_i(&UI_manager::PlayNegativeButtonClick);
  }
}

void Knifes_Pannel::oneButton() { select(1); }
void Knifes_Pannel::twoButton() { buy_or_select(2); }
void Knifes_Pannel::threeButton() { buy_or_select(3); }
void Knifes_Pannel::fourButton() { buy_or_select(4); }
void Knifes_Pannel::fiveButton() { buy_or_select(5); }
void Knifes_Pannel::sixButton() { buy_or_select(6); }
void Knifes_Pannel::sevenButton() { buy_or_select(7); }
void Knifes_Pannel::eightButton() { buy_or_select(8); }
void Knifes_Pannel::nineButton() { buy_or_select(9); }
void Knifes_Pannel::tenButton() { buy_or_select(10); }
void Knifes_Pannel::elevenButton() { buy_or_select(11); }
void Knifes_Pannel::tvelveButton() { buy_or_select(12); }
void Knifes_Pannel::thirteenButton() { buy_or_select(13); }
void Knifes_Pannel::fourteenButton() { buy_or_select(14); }
void Knifes_Pannel::fifteenButton() { buy_or_select(15); }
void Knifes_Pannel::sixteenButton() { buy_or_select(16); }
