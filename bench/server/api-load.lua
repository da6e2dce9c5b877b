-- wrk script of the tournament server's load benchmark (scripts/bench-server.sh):
--   wrk -s api-load.lua URL -- KIND TOURNAMENT_ID TOKENS_FILE
-- KIND: "board" (the top 10 and the player's own rank), "list" (the
-- tournament list) or "start" (start a match). Each request takes the next
-- player token of TOKENS_FILE (one a line), each thread from its own place.
-- done() prints one JSON line with the figures.

local threads = 0

function setup(thread)
  thread:set("thread_index", threads)
  threads = threads + 1
end

local kind, tournament
local tokens = {}
local turn = 0

function init(args)
  kind, tournament = args[1], args[2]
  if args[3] then
    for line in io.lines(args[3]) do tokens[#tokens + 1] = line end
  end
  turn = (thread_index or 0) * 7919
end

function request()
  turn = turn + 1
  if kind == "list" then
    return wrk.format("GET", "/v1/tournaments")
  end
  local headers = { ["Authorization"] = "Bearer " .. tokens[(turn % #tokens) + 1] }
  if kind == "board" then
    return wrk.format("GET", "/v1/tournaments/" .. tournament .. "/leaderboard?limit=10", headers)
  end
  headers["Content-Type"] = "application/json"
  return wrk.format("POST", "/v1/tournaments/" .. tournament .. "/matches", headers, "{}")
end

function done(summary, latency, requests)
  local e = summary.errors
  io.write(string.format(
    '{"requests": %d, "seconds": %.3f, "median_ms": %.3f, "p99_ms": %.3f, "failures": %d}\n',
    summary.requests, summary.duration / 1e6, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    e.connect + e.read + e.write + e.timeout + e.status))
end
