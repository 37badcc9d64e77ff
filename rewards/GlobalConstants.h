// GlobalConstants — run-time state shared by the achievements UI, kept by the world.
#pragma once

struct GlobalConstants {
  // Reached achievements waiting to be claimed (the badge); 0 at every start, never stored.
  int notificationCount = 0;

  // The current world's.
  static GlobalConstants& current();
};
