#pragma once
// The two fixed layouts of Level_7, which Level_90 uses position for position: eight positions on a
// circle of radius 1.4 about (0, 1.8), mover1 22.5 degrees above +x and the others following
// clockwise (layout 1), and the diametrically opposite positions (layout 2). The stored values keep
// their last-digit differences.

#include "levels/level_script.h"

inline const steps::Layout Level_7_layout1 = {
    {1.293431, 2.335757},   {1.293431, 1.264243},   {0.5357569, 0.5065688},  {-0.5357568, 0.5065682},
    {-1.293431, 1.264243},  {-1.293431, 2.335757},  {-0.5357568, 3.093431},  {0.5357568, 3.093431},
};
inline const steps::Layout Level_7_layout2 = {
    {-1.293431, 1.264243},  {-1.293431, 2.335757},  {-0.5357568, 3.093431},  {0.5357568, 3.093431},
    {1.293431, 2.335757},   {1.293431, 1.264243},   {0.5357569, 0.5065688},  {-0.5357568, 0.5065682},
};
/// "move to start": each of mover1 .. mover8 back to its own recorded start position.
inline const steps::Layout Level_7_start = {
    steps::mover1StartPosition, steps::mover2StartPosition, steps::mover3StartPosition, steps::mover4StartPosition,
    steps::mover5StartPosition, steps::mover6StartPosition, steps::mover7StartPosition, steps::mover8StartPosition,
};
inline const steps::Names Level_7_ring = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_7 = {"mover0", "mover1", "mover2", "mover3", "mover4", "mover5",
    "mover6", "mover7", "mover8"};
