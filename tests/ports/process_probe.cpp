// process_probe exit <code> | kill | sleep <ms> | record <words...>
// record writes each word on a line of "args.txt" in the current directory.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "kill") == 0) std::raise(SIGKILL);
  if (argc >= 3 && std::strcmp(argv[1], "sleep") == 0) {
    usleep(static_cast<useconds_t>(std::atoi(argv[2])) * 1000);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "record") == 0) {
    std::FILE* f = std::fopen("args.txt", "wb");
    if (!f) return 101;
    for (int i = 2; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    return std::fclose(f) == 0 ? 0 : 102;
  }
  return 100;
}
