/* A browser page cannot start other programs, and emscripten's C library has
   no posix_spawnp at all. The desktop device (linked into the browser build
   with the rest of the SDL back end, but never used there: the browser's own
   device opens web addresses in a new tab) calls it, so it gets an honest
   "not supported". */
#include <errno.h>
#include <spawn.h>

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
  (void)pid;
  (void)file;
  (void)actions;
  (void)attributes;
  (void)argv;
  (void)envp;
  return ENOSYS;
}
