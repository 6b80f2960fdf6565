#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts and stops the two CalDAV servers the sync tests run against, from Debian's packages:
#
#   caldav_servers.sh start DIR    caldav_servers.sh stop DIR
#
# start: each server on 127.0.0.1 at a free port, with its storage in DIR (made fresh at each
# start), one user "alice" with a random password. It writes into DIR:
#   user, password          the user name; the password on the first line (mode 0600)
#   radicale.url            http://127.0.0.1:PORT/  Radicale itself, htpasswd authentication
#   xandikos.url            http://127.0.0.1:PORT/  auth_proxy.py in front of Xandikos (which
#                           has no authentication of its own); Xandikos listens on another port
#   radicale.pid, xandikos.pid   every PID started for that server, one a line (proxy included)
#   radicale.log, xandikos.log, xandikos-proxy.log   what the servers print
# and returns once both answer an authenticated PROPFIND. Without radicale or xandikos it says
# which is missing, writes the reason to DIR/skipped and exits 77.
#
# What each offers (ROOT is the .url's address), both with an empty calendar home at start:
#   Radicale: ROOT/.well-known/caldav redirects to ROOT; PROPFIND on ROOT gives
#     current-user-principal ROOT/alice/, whose calendar-home-set is ROOT/alice/ itself;
#     calendars are ROOT/alice/NAME/.
#   Xandikos: ROOT/.well-known/caldav redirects to ROOT; current-user-principal is ROOT/alice/,
#     calendar-home-set ROOT/alice/calendars/ (made by --autocreate); calendars are
#     ROOT/alice/calendars/NAME/.
#
# stop: ends exactly the PIDs in DIR/*.pid (TERM, then KILL after 5 s), each only while its
# command line still names DIR (a PID the system has since given to another program is left
# alone), then removes those .pid files. Storage, logs and the other files stay.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3
user=alice

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
command=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)

# Whether PID is alive and still one of ours (its command line names DIR).
ours() {
  local pid=$1
  [ -r "/proc/$pid/cmdline" ] || return 1
  tr '\0' ' ' < "/proc/$pid/cmdline" | grep -qF -- "$dir/"
}

stop_pids() {
  local file pid pids=()
  for file in "$dir"/*.pid; do
    [ -f "$file" ] || continue
    while read -r pid; do
      [[ "$pid" =~ ^[0-9]+$ ]] || continue
      ours "$pid" && pids+=("$pid")
    done < "$file"
  done
  if [ ${#pids[@]} -gt 0 ]; then
    kill -TERM "${pids[@]}" 2> /dev/null || true
    local tries=0 alive
    while :; do
      alive=()
      for pid in "${pids[@]}"; do ours "$pid" && alive+=("$pid"); done
      [ ${#alive[@]} -eq 0 ] && break
      if [ $tries -ge 50 ]; then
        kill -KILL "${alive[@]}" 2> /dev/null || true
        break
      fi
      tries=$((tries + 1))
      sleep 0.1
    done
  fi
  rm -f "$dir"/*.pid
}

free_port() {
  "$python" -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

# probe URL PID...: waits up to 30 s for an authenticated PROPFIND on URL to answer 207 while
# every PID lives. Exit 0: answered; 1: a PID ended; 2: no answer in time.
probe() {
  "$python" - "$dir/password" "$user" "$@" << 'EOF'
import base64, os, sys, time, urllib.request, urllib.error
password_file, user, url, pids = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
with open(password_file, encoding="utf-8") as f:
    password = f.readline().rstrip("\n")
auth = "Basic " + base64.b64encode(("%s:%s" % (user, password)).encode()).decode()
body = b'<?xml version="1.0"?><propfind xmlns="DAV:"><prop><resourcetype/></prop></propfind>'
deadline = time.monotonic() + 30
last = "no answer"
while time.monotonic() < deadline:
    for pid in pids:
        try:
            os.kill(int(pid), 0)
        except ProcessLookupError:
            print("process %s ended" % pid)
            sys.exit(1)
    req = urllib.request.Request(url, method="PROPFIND", data=body, headers={
        "Depth": "0", "Authorization": auth, "Content-Type": "application/xml; charset=utf-8"})
    try:
        with urllib.request.urlopen(req, timeout=5) as r:
            if r.status == 207:
                sys.exit(0)
            last = "HTTP %d" % r.status
    except urllib.error.HTTPError as e:
        last = "HTTP %d" % e.code
    except OSError as e:
        last = str(e)
    time.sleep(0.1)
print(last)
sys.exit(2)
EOF
}

# dav_request METHOD URL: one authenticated request; prints the status.
dav_request() {
  "$python" - "$dir/password" "$user" "$@" << 'EOF'
import base64, sys, urllib.request, urllib.error
password_file, user, method, url = sys.argv[1:5]
with open(password_file, encoding="utf-8") as f:
    password = f.readline().rstrip("\n")
auth = "Basic " + base64.b64encode(("%s:%s" % (user, password)).encode()).decode()
body = b'<?xml version="1.0"?><propfind xmlns="DAV:"><prop><resourcetype/></prop></propfind>'
req = urllib.request.Request(url, method=method, data=body if method == "PROPFIND" else None,
                             headers={"Depth": "0", "Authorization": auth,
                                      "Content-Type": "application/xml; charset=utf-8"})
try:
    with urllib.request.urlopen(req, timeout=10) as r:
        print(r.status)
except urllib.error.HTTPError as e:
    print(e.code)
EOF
}

fail() {
  echo "caldav_servers: $1" >&2
  local log
  for log in "${@:2}"; do
    [ -f "$log" ] && { echo "--- last lines of $log:" >&2; tail -n 20 "$log" >&2; }
  done
  stop_pids
  exit 1
}

start_radicale() {
  local attempt port pid out
  local data=$dir/radicale-data
  rm -rf "$data"
  mkdir -p "$data/collections"
  # htpasswd with the plain scheme: a throw-away password for a test server, mode 0600.
  (umask 077 && printf '%s:%s\n' "$user" "$password" > "$data/users")
  for attempt in 1 2 3 4 5; do
    port=$(free_port)
    cat > "$data/config" << EOF
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $data/users
htpasswd_encryption = plain
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $data/collections
[web]
type = none
[logging]
level = warning
mask_passwords = True
EOF
    radicale --config "$data/config" < /dev/null >> "$dir/radicale.log" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/radicale.pid"
    if out=$(probe "http://127.0.0.1:$port/" "$pid"); then
      echo "http://127.0.0.1:$port/" > "$dir/radicale.url"
      # Radicale made the user's collection (principal and calendar home in one) on the first
      # authenticated request.
      local status
      status=$(dav_request PROPFIND "http://127.0.0.1:$port/$user/")
      [ "$status" = 207 ] || fail "radicale has no collection /$user/ (HTTP $status)" "$dir/radicale.log"
      return 0
    fi
    # A port taken by someone else between choosing and binding: the server ends; try another.
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    rm -f "$dir/radicale.pid"
    grep -q "Address already in use\|Errno 98" "$dir/radicale.log" || break
  done
  fail "radicale did not answer on 127.0.0.1:$port ($out)" "$dir/radicale.log"
}

start_xandikos() {
  local attempt port pid out proxy_pid proxy_port
  local data=$dir/xandikos-data
  rm -rf "$data"
  mkdir -p "$data"
  : > "$dir/xandikos.pid"
  for attempt in 1 2 3 4 5; do
    port=$(free_port)
    xandikos --directory "$data" --listen-address 127.0.0.1 --port "$port" \
      --current-user-principal "/$user/" --autocreate < /dev/null >> "$dir/xandikos.log" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/xandikos.pid"
    if out=$(probe "http://127.0.0.1:$port/" "$pid"); then
      break
    fi
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    : > "$dir/xandikos.pid"
    pid=
    grep -q "Address already in use\|Errno 98" "$dir/xandikos.log" || break
  done
  [ -n "$pid" ] || fail "xandikos did not answer on 127.0.0.1:$port ($out)" "$dir/xandikos.log"

  rm -f "$dir/xandikos-proxy.port"
  "$python" "$here/auth_proxy.py" --upstream "http://127.0.0.1:$port/" --user "$user" \
    --password-file "$dir/password" --port-file "$dir/xandikos-proxy.port" \
    < /dev/null >> "$dir/xandikos-proxy.log" 2>&1 &
  proxy_pid=$!
  echo "$proxy_pid" >> "$dir/xandikos.pid"
  local tries=0
  until [ -s "$dir/xandikos-proxy.port" ]; do
    kill -0 "$proxy_pid" 2> /dev/null || fail "the proxy in front of xandikos ended" "$dir/xandikos-proxy.log"
    [ $tries -lt 100 ] || fail "the proxy in front of xandikos wrote no port" "$dir/xandikos-proxy.log"
    tries=$((tries + 1))
    sleep 0.1
  done
  proxy_port=$(head -n 1 "$dir/xandikos-proxy.port")
  out=$(probe "http://127.0.0.1:$proxy_port/" "$pid" "$proxy_pid") ||
    fail "xandikos did not answer through the proxy on 127.0.0.1:$proxy_port ($out)" \
      "$dir/xandikos.log" "$dir/xandikos-proxy.log"
  # --autocreate makes the principal and its calendar home, which discovery leads to.
  local status
  status=$(dav_request PROPFIND "http://127.0.0.1:$proxy_port/$user/calendars/")
  [ "$status" = 207 ] || fail "xandikos has no calendar home /$user/calendars/ (HTTP $status)" "$dir/xandikos.log"
  echo "http://127.0.0.1:$proxy_port/" > "$dir/xandikos.url"
}

case $command in
  stop)
    stop_pids
    ;;
  start)
    # Servers left by an earlier start in the same folder go first.
    stop_pids
    rm -f "$dir/skipped" "$dir"/*.url "$dir"/*.log
    missing=()
    for program in radicale xandikos; do
      command -v "$program" > /dev/null || missing+=("$program")
    done
    if [ ${#missing[@]} -gt 0 ]; then
      echo "skipped: ${missing[*]} not installed (scripts/test installs the Debian packages)" |
        tee "$dir/skipped"
      exit 77
    fi
    printf '%s\n' "$user" > "$dir/user"
    password=$("$python" -c 'import secrets; print(secrets.token_urlsafe(18))')
    (umask 077 && rm -f "$dir/password" && printf '%s\n' "$password" > "$dir/password")
    chmod 600 "$dir/password"
    start_radicale
    start_xandikos
    echo "radicale at $(cat "$dir/radicale.url"), xandikos at $(cat "$dir/xandikos.url"); user $user"
    ;;
  *)
    usage
    ;;
esac
