/*
 * Puts the screenshot behind the parental gate: the current GeneralScript is looked up inside the
 * lambda, when it runs, not at the tap.
 */
#include "services/ScreenShare.h"

#include "engine/core/Reflection.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"

void ScreenShare::shareScreenShot() {
  ParentalGate::pass([] { GeneralScript::current()->takeScreenShot({}, {}); });
}

void ScreenShare::reflect(engine::TypeInfo<ScreenShare>& t) {
  t.method("ShareScreenShot", &ScreenShare::shareScreenShot);
}

TOVENDALE_COMPONENT_NAMED(ScreenShare, "ShareScreenScript_Kiv");
