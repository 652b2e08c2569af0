// Started by ManifestWindowsTest with quorvan-cli.exe's manifest: prints the code page the
// system gave the process.
#include <windows.h>

#include <cstdio>

int main() {
  std::printf("%u\n", ::GetACP());
  return 0;
}
