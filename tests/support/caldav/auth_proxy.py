#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""An authenticating reverse proxy for the CalDAV test servers, with fault injection.

Runs with /usr/bin/python3 and its standard library only:

  /usr/bin/python3 auth_proxy.py --upstream http://127.0.0.1:PORT/ \\
      --user alice --password-file DIR/password \\
      --port-file F [--pid-file F] [--cut-after N | --stall-after N] [--realm TEXT] [--log F] \\
      [--exit-with PID]

It listens on 127.0.0.1 at a port the system picks, writes that port (one line) to --port-file
and its own PID to --pid-file once it is listening (each written to a temporary name and then
renamed, so a reader never sees half a file), and serves until it gets SIGTERM. Its address is
http://127.0.0.1:PORT/; the paths are the upstream's own.

Every request needs Basic credentials equal to --user and the first line of --password-file;
any other request is answered 401 with 'WWW-Authenticate: Basic realm="..."' (realm default
"Morvisto test server"). Authorized requests of any method (OPTIONS, PROPFIND, PROPPATCH,
REPORT, MKCOL, MKCALENDAR, GET, PUT, DELETE, MOVE, ...) go to the upstream with their body
and headers (Authorization included, so a server that checks it too, as Radicale does, can
stand behind the proxy); hop-by-hop headers stay on their own leg.
A Location (or Content-Location) that names the upstream is rewritten to name the proxy.
The client's connection is kept alive (HTTP/1.1), also in front of Radicale, which closes its
own after each answer; each client connection has its own connection to the upstream. A chunked request body is accepted and forwarded whole.

Fault injection, for clients that must survive a server that goes away part-way. Every request
that reaches the proxy (a refused 401 included) takes the next number, in arrival order:
  --cut-after N    requests 1..N are served; from request N+1 on, the proxy closes the
                   connection as soon as it has read a request's head, without answering, and
                   closes every new connection straight away.
  --stall-after N  requests 1..N are served; from request N+1 on, the proxy reads the request
                   and never answers (the connection stays open until the client gives up).
N = 0 cuts or stalls from the first request.

--log F appends one line per request, "NUMBER METHOD PATH OUTCOME", OUTCOME the status answered
(401 for refused credentials, 502 when the upstream did not answer), "cut" or "stalled": a test
can see which requests a client made. The credentials never appear in it.
--exit-with PID ends the proxy once process PID has ended, so a test that crashes before it
could end its proxy leaves none behind.
"""

import argparse
import base64
import hmac
import http.client
import os
import signal
import socket
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

# Headers that belong to one connection (RFC 9110 section 7.6.1) and are never forwarded.
HOP_BY_HOP = {
    "connection", "keep-alive", "proxy-authenticate", "proxy-authorization", "proxy-connection",
    "te", "trailer", "transfer-encoding", "upgrade", "expect",
}


def write_atomically(path, text):
    tmp = "%s.tmp.%d" % (path, os.getpid())
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


class Counter:
    """Numbers the requests in arrival order across all connections."""

    def __init__(self):
        self._lock = threading.Lock()
        self._count = 0

    def next(self):
        with self._lock:
            self._count += 1
            return self._count

    def peek(self):
        with self._lock:
            return self._count


class ProxyHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "MorvistoTestProxy"
    # Settings, set on the class by main().
    options = None
    expected_auth = b""
    counter = Counter()
    upstream = None  # urllib.parse.SplitResult
    log_file = None
    log_lock = threading.Lock()

    def setup(self):
        super().setup()
        self._upstream_conn = None
        if self.options.cut_after is not None and self.counter.peek() >= self.options.cut_after:
            # A new connection once cutting has begun is closed without a word.
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)

    def version_string(self):
        return self.server_version

    def log_message(self, fmt, *args):
        pass  # each request gets its own line in --log instead

    def log_request_outcome(self, number, outcome):
        if self.log_file is not None:
            with self.log_lock:
                self.log_file.write("%d %s %s %s\n" % (number, self.command, self.path, outcome))
                self.log_file.flush()

    # Every method, known or not, comes here: BaseHTTPRequestHandler looks up do_<METHOD>.
    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.handle_request
        raise AttributeError(name)

    def read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            parts = []
            while True:
                size_line = self.rfile.readline(65537)
                if not size_line:
                    raise ConnectionError("body ended early")
                size = int(size_line.split(b";", 1)[0].strip(), 16)
                if size == 0:
                    # Trailer fields, up to the empty line.
                    while self.rfile.readline(65537) not in (b"\r\n", b"\n", b""):
                        pass
                    break
                parts.append(self.rfile.read(size))
                self.rfile.readline(3)
            return b"".join(parts)
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length > 0 else b""
        if len(body) != length:
            raise ConnectionError("body ended early")
        return body

    def handle_request(self):
        number = self.counter.next()
        limit = self.options.cut_after if self.options.cut_after is not None else self.options.stall_after
        if limit is not None and number > limit:
            if self.options.cut_after is not None:
                self.log_request_outcome(number, "cut")
                self.close_connection = True
                self.connection.shutdown(socket.SHUT_RDWR)
                return
            self.log_request_outcome(number, "stalled")
            try:
                self.read_body()
            except (ConnectionError, ValueError):
                pass
            threading.Event().wait()  # never answers; ends with the process
        try:
            body = self.read_body()
        except (ConnectionError, ValueError):
            self.log_request_outcome(number, "bad-body")
            self.close_connection = True
            return
        given = self.headers.get("Authorization", "")
        if not hmac.compare_digest(given.encode("utf-8", "surrogateescape"), self.expected_auth):
            self.log_request_outcome(number, "401")
            self.send_plain(401, b"Unauthorized\n",
                            [("WWW-Authenticate", 'Basic realm="%s"' % self.options.realm)])
            return
        self.log_request_outcome(number, str(self.forward(body)))

    def send_plain(self, status, text, extra=()):
        self.send_response(status)
        for name, value in extra:
            self.send_header(name, value)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(text)

    def upstream_connection(self):
        if self._upstream_conn is None:
            self._upstream_conn = http.client.HTTPConnection(
                self.upstream.hostname, self.upstream.port, timeout=300)
        return self._upstream_conn

    def forward(self, body):
        headers = []
        # Connection names further headers that are only for this leg.
        private = {token.strip().lower() for token in self.headers.get("Connection", "").split(",")}
        for name, value in self.headers.items():
            lower = name.lower()
            if lower in HOP_BY_HOP or lower in private or lower == "content-length":
                continue
            headers.append((name, value))
        path = self.path
        if path.startswith("http://") or path.startswith("https://"):
            parts = urllib.parse.urlsplit(path)
            path = urllib.parse.urlunsplit(("", "", parts.path or "/", parts.query, ""))
        response = None
        for attempt in range(2):
            conn = self.upstream_connection()
            try:
                conn.putrequest(self.command, path, skip_host=True, skip_accept_encoding=True)
                has_host = False
                for name, value in headers:
                    conn.putheader(name, value)
                    has_host = has_host or name.lower() == "host"
                if not has_host:
                    conn.putheader("Host", "%s:%d" % (self.upstream.hostname, self.upstream.port))
                if body or self.command in ("PUT", "POST", "PROPFIND", "PROPPATCH", "REPORT",
                                            "MKCALENDAR", "MKCOL"):
                    conn.putheader("Content-Length", str(len(body)))
                conn.endheaders(body if body else None)
                response = conn.getresponse()
                payload = response.read()
                break
            except (OSError, http.client.HTTPException):
                # A kept-alive upstream connection the server has closed: try once on a new one.
                conn.close()
                self._upstream_conn = None
                response = None
        if response is None:
            self.send_plain(502, b"The upstream server did not answer\n")
            return 502
        self.send_response(response.status, response.reason)
        for name, value in response.getheaders():
            lower = name.lower()
            if lower in HOP_BY_HOP or lower in ("content-length", "server", "date"):
                continue
            if lower in ("location", "content-location"):
                value = self.rewrite_location(value)
            self.send_header(name, value)
        if response.will_close:
            self._upstream_conn.close()
            self._upstream_conn = None
        no_body = self.command == "HEAD" or response.status in (204, 304) or response.status < 200
        if not no_body:
            self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        if not no_body:
            self.wfile.write(payload)
        return response.status

    def rewrite_location(self, value):
        parts = urllib.parse.urlsplit(value)
        if parts.scheme in ("http", "https") and parts.hostname == self.upstream.hostname and \
                (parts.port or 80) == self.upstream.port:
            own = "127.0.0.1:%d" % self.server.server_address[1]
            return urllib.parse.urlunsplit(("http", own, parts.path, parts.query, parts.fragment))
        return value

    def finish(self):
        if self._upstream_conn is not None:
            self._upstream_conn.close()
        try:
            super().finish()
        except OSError:
            pass


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = False

    def handle_error(self, request, client_address):
        # A client that went away mid-request is no error of the proxy's.
        if not isinstance(sys.exc_info()[1], OSError):
            super().handle_error(request, client_address)


def watch_process(pid):
    while True:
        try:
            os.kill(pid, 0)
            with open("/proc/%d/stat" % pid, encoding="utf-8", errors="replace") as f:
                if f.read().rsplit(")", 1)[-1].split()[0] == "Z":
                    break
        except OSError:
            break
        threading.Event().wait(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description="Authenticating, fault-injecting HTTP proxy")
    parser.add_argument("--upstream", required=True, help="http://127.0.0.1:PORT/ to forward to")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password-file", required=True, help="the password on its first line")
    parser.add_argument("--port-file", required=True, help="gets the port the proxy listens on")
    parser.add_argument("--pid-file", help="gets the proxy's PID")
    parser.add_argument("--realm", default="Morvisto test server")
    parser.add_argument("--log", help="append one line per request to this file")
    parser.add_argument("--exit-with", type=int, metavar="PID",
                        help="end when the process PID has ended (a test that crashed)")
    faults = parser.add_mutually_exclusive_group()
    faults.add_argument("--cut-after", type=int, metavar="N")
    faults.add_argument("--stall-after", type=int, metavar="N")
    options = parser.parse_args()

    upstream = urllib.parse.urlsplit(options.upstream)
    if upstream.scheme != "http" or not upstream.hostname or upstream.port is None:
        parser.error("--upstream must be http://HOST:PORT/")
    with open(options.password_file, encoding="utf-8") as f:
        password = f.readline().rstrip("\r\n")
    credentials = ("%s:%s" % (options.user, password)).encode("utf-8")
    ProxyHandler.expected_auth = b"Basic " + base64.b64encode(credentials)
    ProxyHandler.options = options
    ProxyHandler.upstream = upstream
    if options.log:
        ProxyHandler.log_file = open(options.log, "a", encoding="utf-8")

    server = Server(("127.0.0.1", 0), ProxyHandler)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    if options.pid_file:
        write_atomically(options.pid_file, "%d\n" % os.getpid())
    write_atomically(options.port_file, "%d\n" % server.server_address[1])
    if options.exit_with:
        threading.Thread(target=watch_process, args=(options.exit_with,), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
