#include "app/NetworkClientLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/tournament/NetworkModule.h"

namespace ss::app {

namespace {

constexpr const char* kModuleName = "stack-serve-network.so";

// Next to the program first (a copied build keeps its module beside it), else
// where this build put it.
void* loadModule(std::string& error) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string tried;
  for (const std::filesystem::path& path :
       {ec ? std::filesystem::path() : program.parent_path() / kModuleName, std::filesystem::path(SS_NETWORK_MODULE)}) {
    if (path.empty()) continue;
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    tried = dlerror();
  }
  error = "the network client could not be loaded (" + tried + ")";
  return nullptr;
}

}  // namespace

std::unique_ptr<TournamentBackend> openNetworkTournaments(const std::string& dbPath,
                                                                      const tournament::ServerAddress& server,
                                                                      std::string& error) {
  // Loaded once and kept: the client's threads and objects live in it.
  static void* const module = loadModule(error);
  if (!module) {
    if (error.empty()) error = "the network client could not be loaded";
    return nullptr;
  }
  const auto open = reinterpret_cast<tournament::OpenNetworkTournaments>(dlsym(module, tournament::kOpenNetworkTournaments));
  if (!open) {
    error = std::string("the network client has no ") + tournament::kOpenNetworkTournaments;
    return nullptr;
  }
  return std::unique_ptr<TournamentBackend>(open(dbPath, server, error));
}

}  // namespace ss::app
