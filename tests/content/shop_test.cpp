// The blade shop on its real screen: buying, selecting, refusing, and what the screen shows.
#include "content/shop.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Knifes_Pannel.h"
#include "engine/render/canvas.h"
#include "support/shot_scene.h"

namespace {

using engine::GameObject;

// Presses the blade shop's buttons by calling their handlers directly, then checks the saved game
// data against what the screen shows. A test creates a Shop, writes coins and bought flags to
// GameData, calls open() to show the panel, and only then presses or reads. The data and the
// screen count differently: blades run from 1 to 16, while knifeToSpawn and the icon and button
// lists start at 0. The cases also rely on a new Shop starting with blade 1 chosen and no blade
// bought.
struct Shop : test::ShotScene {
  GameObject* panel = nullptr;
  Knifes_Pannel* shop = nullptr;
  Shop() {
    GameObject& canvas = world.create_object("Canvas");
    canvas.add_component<engine::Canvas>();
    panel = &world.create_object("KnifesPannel", &canvas);
    // Hidden before the shop is built, so the screen is first shown by open(), after the test has
    // written its saved values.
    panel->set_active(false);
    shop = &content::build_shop(*panel);
  }
  void open() {
    panel->set_active(true);
    world.step_frame();
  }
  int selected_buttons() const {
    int n = 0;
    // The highlight is read from the button's tint. Counting the matches catches an old selection
    // that stayed lit beside the new one.
    for (const auto& b : shop->buttons) n += b->image->color() == Knifes_Pannel::selected_color;
    return n;
  }
  bool selected(int blade) const {
    return shop->buttons[static_cast<std::size_t>(blade - 1)]->image->color() ==
           Knifes_Pannel::selected_color;
  }
  bool icon_shown(int blade) const {
    return shop->knifeIcons[static_cast<std::size_t>(blade - 1)]->active_self();
  }
  int icons_shown() const {
    int n = 0;
    for (const auto& i : shop->knifeIcons) n += i->active_self();
    return n;
  }
  // Blade 1 has no lock, so the list starts at blade 2 and blade 16 reads index 14. Only 2 to 16
  // are valid here.
  bool locked(int blade) const { return shop->negativs[static_cast<std::size_t>(blade - 2)]->active_self(); }
};

TEST(BladeShop, PricesRiseFromTwoHundredToAThousand) {
  const int want[] = {200, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 1000};
  for (int k = 2; k <= 16; ++k) EXPECT_EQ(Knifes_Pannel::price(k), want[k - 2]) << "blade " << k;
}

TEST(BladeShop, TwoHundredCoinsBuyTheSecondBladeAndOneHundredNinetyNineDoNot) {
  {
    Shop s;
    GameData::Coins(200);
    s.open();
    s.shop->twoButton();
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_EQ(s.coins_text->text, "0");
    EXPECT_TRUE(GameData::twoButtonEnable());
    EXPECT_FALSE(s.locked(2));
    // The saved choice counts from 0, so 1 means blade 2.
    EXPECT_EQ(GameData::knifeToSpawn(), 1);
    EXPECT_TRUE(s.icon_shown(2));
    EXPECT_EQ(s.icons_shown(), 1);
    EXPECT_TRUE(s.selected(2));
    EXPECT_EQ(s.selected_buttons(), 1);
    EXPECT_EQ(s.plays_of("click"), 1);
    EXPECT_EQ(s.plays_of("negative"), 0);
  }
  {
    Shop s;
    GameData::Coins(199);
    s.open();
    s.shop->twoButton();
    EXPECT_EQ(GameData::Coins(), 199);
    EXPECT_FALSE(GameData::twoButtonEnable());
    EXPECT_TRUE(s.locked(2));
    EXPECT_EQ(GameData::knifeToSpawn(), 0);
    EXPECT_TRUE(s.icon_shown(1));
    EXPECT_TRUE(s.selected(1));
    EXPECT_EQ(s.selected_buttons(), 1);
    EXPECT_EQ(s.plays_of("negative"), 1);
    EXPECT_EQ(s.plays_of("click"), 0);
  }
}

// Every blade's own button, with one coin short of its price and with exactly its price.
TEST(BladeShop, EachButtonBuysItsBladeWithExactlyItsPriceAndNotOneCoinLess) {
  using Press = void (Knifes_Pannel::*)();
  // Order matters: index blade - 2 picks both the handler here and its price below, so blade 12
  // takes entry 10, tvelveButton, at 750.
  const Press buttons[] = {
      &Knifes_Pannel::twoButton,      &Knifes_Pannel::threeButton,   &Knifes_Pannel::fourButton,
      &Knifes_Pannel::fiveButton,     &Knifes_Pannel::sixButton,     &Knifes_Pannel::sevenButton,
      &Knifes_Pannel::eightButton,    &Knifes_Pannel::nineButton,    &Knifes_Pannel::tenButton,
      &Knifes_Pannel::elevenButton,   &Knifes_Pannel::tvelveButton,  &Knifes_Pannel::thirteenButton,
      &Knifes_Pannel::fourteenButton, &Knifes_Pannel::fifteenButton, &Knifes_Pannel::sixteenButton,
  };
  const int prices[] = {200, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 1000};
  for (int blade = 2; blade <= 16; ++blade) {
    SCOPED_TRACE(testing::Message() << "blade " << blade);
    const int price = prices[blade - 2];
    // A new scene for each blade, since the flag check below expects exactly one blade to be
    // bought.
    Shop s;
    GameData::Coins(price - 1);
    s.open();
    (s.shop->*buttons[blade - 2])();
    EXPECT_EQ(GameData::Coins(), price - 1);
    EXPECT_FALSE(GameData::ButtonEnable(blade));
    EXPECT_TRUE(s.locked(blade));
    EXPECT_EQ(GameData::knifeToSpawn(), 0);
    // The coins change while the screen stays open, so the second press has to use the balance at
    // that moment.
    GameData::Coins(price);
    (s.shop->*buttons[blade - 2])();
    EXPECT_EQ(GameData::Coins(), 0);
    for (int k = 2; k <= 16; ++k) EXPECT_EQ(GameData::ButtonEnable(k), k == blade) << "flag of blade " << k;
    EXPECT_FALSE(s.locked(blade));
    EXPECT_EQ(GameData::knifeToSpawn(), blade - 1);
    EXPECT_TRUE(s.selected(blade));
  }
}

TEST(BladeShop, ABoughtBladeIsSelectedAgainWithoutCharge) {
  Shop s;
  // 650 - 400 leaves 250, too little to pay for blade 5 twice: if the last press tried to buy
  // again, it could not pass as a free selection.
  GameData::Coins(650);
  s.open();
  s.shop->fiveButton();  // 400
  s.shop->oneButton();
  s.shop->fiveButton();
  EXPECT_EQ(GameData::Coins(), 250);
  EXPECT_EQ(GameData::knifeToSpawn(), 4);
  EXPECT_TRUE(s.selected(5));
  EXPECT_EQ(s.selected_buttons(), 1);
  EXPECT_EQ(s.plays_of("click"), 3);
}

TEST(BladeShop, PressingALockedBladeLeavesTheSelection) {
  Shop s;
  GameData::tvelveButtonEnable(true);
  // Less than the cheapest price, 200, so blade 12 can be chosen only because its flag is already
  // set.
  GameData::Coins(120);
  s.open();
  s.shop->tvelveButton();
  s.shop->sixteenButton();
  EXPECT_EQ(GameData::knifeToSpawn(), 11);
  EXPECT_TRUE(s.icon_shown(12));
  EXPECT_EQ(s.icons_shown(), 1);
  EXPECT_TRUE(s.selected(12));
  EXPECT_EQ(s.selected_buttons(), 1);
  EXPECT_TRUE(s.locked(16));
  EXPECT_EQ(GameData::Coins(), 120);
  EXPECT_EQ(s.plays_of("negative"), 1);
}

TEST(BladeShop, ShowingTheScreenShowsTheSavedBladePulsingAndHidesBoughtLocks) {
  Shop s;
  // 6 is blade 7. Blade 12 is bought too but not chosen, so its lock must go without its icon
  // showing.
  GameData::knifeToSpawn(6);
  GameData::sevenButtonEnable(true);
  GameData::tvelveButtonEnable(true);
  s.open();
  EXPECT_TRUE(s.icon_shown(7));
  EXPECT_EQ(s.icons_shown(), 1);
  EXPECT_TRUE(s.shop->knifeNames[6]->active_self());
  EXPECT_TRUE(s.selected(7));
  for (int k = 2; k <= 16; ++k) EXPECT_EQ(s.locked(k), k != 7 && k != 12) << "blade " << k;
  engine::GameObject& icon = *s.shop->knifeIcons[6];
  s.world.run_for(0.75);
  EXPECT_NEAR(icon.transform().local_scale().x, 3.4f, 0.01f);
  s.world.run_for(0.75);
  EXPECT_NEAR(icon.transform().local_scale().x, 4.0f, 0.01f);
  // The rays turn at 15 degrees a second, clockwise.
  const double before = s.shop->rays->transform().local_rotation();
  s.world.run_for(1);
  // Clockwise lowers the angle, hence before minus after. Wrapping covers a turn past zero: from 5
  // to 350 gives -345, which is 15.
  EXPECT_NEAR(engine::wrap_degrees(before - s.shop->rays->transform().local_rotation()), 15, 0.3);
}

}  // namespace
