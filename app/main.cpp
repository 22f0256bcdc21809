// Placeholder entry until the window lands.
#include <cstdio>

int main() {
  std::fputs("Велмира: прозорецът още не е готов.\n", stderr);
  return 1;
}
