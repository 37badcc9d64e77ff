/*
 * Ranks a panel above those raised before it, using the input's counter.
 */
#include "engine/input/ModalPanel.h"

#include "engine/input/Input.h"

namespace engine {

void ModalPanel::raiseModal() { rank_ = input().nextModalRank(); }

}  // namespace engine
