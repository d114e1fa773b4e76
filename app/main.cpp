// The game binary. The engine layer and the scenes fill this in.
#include <cstdio>

int main() {
  std::puts("pelorine");
  return 0;
}
