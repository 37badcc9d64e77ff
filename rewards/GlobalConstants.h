// GlobalConstants — run-time state shared by the achievements UI.
#pragma once

struct GlobalConstants {
  // Reached achievements waiting to be claimed (the badge); 0 at every start, never stored.
  static inline int notificationCount = 0;
};
