/*
 * Keeps the controller across scenes before starting the coroutine that, half a second and one
 * frame later, loads scene 1.
 */
#include "app/demo_splash.h"

namespace pelorine::app {

void DemoSplash::Start() {
  GetEngine().KeepAcrossScenes(*this);
  StartTask(Load());
}

engine::Task DemoSplash::Load() {
  if (engine::Node* bar = FindNode("loadingBar")) FillTo(*bar, 1, 0.5f).SetEase(engine::Ease::Linear);
  co_await engine::Wait(0.5);
  co_await engine::NextFrame();
  ++switches_;
  GetEngine().LoadScene(1);
}

}  // namespace pelorine::app
