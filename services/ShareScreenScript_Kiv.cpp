/*
 * Routes the share tap through ParentalGate: the screenshot request sits in the lambda given to
 * pass(), which fetches the current GeneralScript when it runs.
 */
#include "services/ShareScreenScript_Kiv.h"

#include "engine/core/Reflection.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"

void ShareScreenScript_Kiv::ShareScreenShot() {
  ParentalGate::pass([] { GeneralScript::current()->TakeScreenShot({}, {}); });
}

void ShareScreenScript_Kiv::reflect(engine::TypeInfo<ShareScreenScript_Kiv>& t) {
  t.method("ShareScreenShot", &ShareScreenScript_Kiv::ShareScreenShot);
}

TOVENDALE_COMPONENT(ShareScreenScript_Kiv);
