// Level 198 (rotor): three objects turn together by 220 and back 115; the cycle's turns add up to 0.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_198 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_198() {
    LevelDefinition& head = define(198);
    head.draw_dir(-115, 115);
    head.routine("rotateRutine").cycle(28, {
        {"C1",  {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C2",  {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C3",  {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C4",  {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C5",  {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C6",  {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C7",  {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C8",  {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C9",  {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C10", {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C11", {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C12", {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C13", {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C14", {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C15", {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C16", {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C17", {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C18", {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C19", {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C20", {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C21", {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C22", {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C23", {turn({"mover1", "mover2", "mover3"}, (dir / -115) * 220, a, 0, easeInCubic)}, a},
        {"C24", {turn({"mover1", "mover2", "mover3"}, dir, b, 0, easeOutCubic)}, c},
        {"C25", {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C26", {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
        {"C27", {turn({"mover1", "mover2", "mover3"}, (dir / 115) * 220, a, 0, easeInCubic)}, a},
        {"C28", {turn({"mover1", "mover2", "mover3"}, -dir, b, 0, easeOutCubic)}, c},
    });
  }

 private:
  Seconds a = 1.2, b = 0.55, c = 0.685;
};

LEVEL_SCRIPT(Level_198)
