/*
 * Turns the state of a running engine into a JSON tree and writes such trees out as text.
 * buildDump collects the sections through the helpers in the unnamed namespace, then passes the
 * finished tree to roundFloats. writeJson is a separate step that takes any JSON value and does no
 * rounding itself, so a tree built elsewhere has to go through roundFloats first to match. No
 * state is kept here between calls.
 */
#include "app/Dump.h"

#include "engine/core/FileWrite.h"

#include <cmath>
#include <fstream>

#include "engine/core/DumpRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/PrefsStore.h"
#include "tournament/TournamentService.h"

namespace ss::automation {

namespace {

nlohmann::json storeJson(const PrefsStore& store) {
  // Started as an object so that a store without entries gives {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const PrefsStore::Entry& e : store.entries()) {
    switch (e.kind) {
      case PrefsStore::Entry::Kind::Int: out[e.key] = e.i; break;
      case PrefsStore::Entry::Kind::Float: out[e.key] = e.f; break;
      case PrefsStore::Entry::Kind::String: out[e.key] = e.s; break;
    }
  }
  return out;
}

nlohmann::json objectJson(const GameObject& obj) {
  nlohmann::json o;
  o["name"] = obj.name;
  o["tag"] = obj.tag;
  o["active"] = obj.activeSelf();
  o["activeInHierarchy"] = obj.activeInHierarchy();
  const Vec3 p = obj.transform().position();
  o["position"] = {p.x, p.y, p.z};
  nlohmann::json comps = nlohmann::json::object();
  for (const auto& c : obj.components()) {
    std::string key = c->typeName();
    // Two components of one type on an object: "Type", "Type#2", ...
    for (int n = 2; comps.contains(key); ++n) key = std::string(c->typeName()) + "#" + std::to_string(n);
    // A component whose dump() adds nothing still appears, with {} as its fields.
    nlohmann::json fields = nlohmann::json::object();
    c->dump(fields);
    comps[key] = std::move(fields);
  }
  o["components"] = std::move(comps);
  return o;
}

const char* submissionKind(TournamentService::Submission::Kind k) {
  switch (k) {
    case TournamentService::Submission::Kind::Submitted: return "submitted";
    case TournamentService::Submission::Kind::ResultsShown: return "resultsShown";
    case TournamentService::Submission::Kind::Aborted: return "aborted";
  }
  // Reached only by a value outside the enumerators; with no default case, compilers can warn when
  // a new kind lacks its text.
  return "?";
}

nlohmann::json tournamentJson(const TournamentService& service) {
  nlohmann::json t;
  t["matchInProgress"] = service.matchInProgress();
  if (auto m = service.currentMatch()) {
    t["match"] = {{"matchId", m->matchId}, {"seed", m->seed}, {"durationSeconds", m->durationSeconds}};
  } else {
    // The key stays present without a match, so readers can tell null from a missing field.
    t["match"] = nullptr;
  }
  nlohmann::json subs = nlohmann::json::array();
  for (const auto& s : service.submissions())
    subs.push_back({{"matchId", s.matchId}, {"seed", s.seed}, {"score", s.score}, {"kind", submissionKind(s.kind)}});
  t["submissions"] = std::move(subs);
  return t;
}

}  // namespace

void roundFloats(nlohmann::json& j) {
  if (j.is_number_float()) {
    double v = j.get<double>();
    if (std::isfinite(v)) {
      v = std::round(v * 1e4) / 1e4;
      // -0.00001 rounds to -0.0, which compares equal to 0 and is replaced by positive zero.
      if (v == 0) v = 0;  // no "-0.0"
    }
    j = v;
  } else if (j.is_structured()) {
    for (auto& child : j) roundFloats(child);
  }
}

nlohmann::json buildDump(Engine& engine) {
  nlohmann::json d;
  d["frame"] = engine.frameCount();
  d["time"] = engine.unscaledTime();
  d["gameTime"] = engine.time();
  d["timeScale"] = engine.timeScale();
  d["scene"] = engine.scene().name();
  d["store"] = storeJson(engine.store());
  d["statics"] = engine.dumpRegistry().read();
  nlohmann::json objects = nlohmann::json::array();
  engine.forEachLiveObject([&](GameObject& obj) {
    if (!obj.isDestroyed()) objects.push_back(objectJson(obj));
  });
  d["objects"] = std::move(objects);
  d["tournament"] = tournamentJson(TournamentService::of(engine));
  // Has to come after the last section is added: floats put in later would keep their full
  // precision.
  roundFloats(d);
  return d;
}

// For callers that need only success or failure; the reason is dropped.
bool writeJson(const nlohmann::json& j, const std::string& path) {
  std::string why;
  return writeJson(j, path, why);
}

bool writeJson(const nlohmann::json& j, const std::string& path, std::string& why) {
  // Names and store texts come from game code and the command line: bad UTF-8 is replaced, not fatal.
  const std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  return writeFileChecked(path, text, why);
}

}  // namespace ss::automation
