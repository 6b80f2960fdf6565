#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""auth_proxy.py against an upstream of the test's own that shows what reached it: the parts
the CalDAV servers never exercise (an absolute Location naming the upstream, a chunked body,
a server that is gone, the proxy ending with the process it watches).

Usage: /usr/bin/python3 auth_proxy_test.py [PATH_TO_auth_proxy.py]
"""

import base64
import http.client
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PROXY = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "auth_proxy.py")
PASSWORD = "s3cret ü"


class Upstream(BaseHTTPRequestHandler):
    """Answers every request with what it received, as JSON; some paths redirect."""

    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.answer
        raise AttributeError(name)

    def answer(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        seen = {
            "method": self.command,
            "path": self.path,
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": body.decode("utf-8", "replace"),
        }
        payload = json.dumps(seen).encode()
        port = self.server.server_address[1]
        locations = {
            "/absolute": "http://127.0.0.1:%d/elsewhere/?q=1" % port,
            "/foreign": "http://127.0.0.2:%d/elsewhere/" % port,
            "/relative": "/elsewhere/",
        }
        self.send_response(301 if self.path in locations else 207)
        if self.path in locations:
            self.send_header("Location", locations[self.path])
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)


def auth(password=PASSWORD):
    return "Basic " + base64.b64encode(("alice:%s" % password).encode()).decode()


def read_port(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().strip()
    except FileNotFoundError:
        return ""


def start_proxy(upstream_port, work, *extra):
    port_file = os.path.join(work, "port-%d" % time.monotonic_ns())
    proxy = subprocess.Popen(
        ["/usr/bin/python3", PROXY, "--upstream", "http://127.0.0.1:%d/" % upstream_port,
         "--user", "alice", "--password-file", os.path.join(work, "password"),
         "--port-file", port_file, *extra],
        stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not read_port(port_file):
        if proxy.poll() is not None or time.monotonic() > deadline:
            proxy.kill()
            raise RuntimeError("the proxy wrote no port")
        time.sleep(0.02)
    return proxy, int(read_port(port_file))


class AuthProxyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.work.name, "password"), "w", encoding="utf-8") as f:
            f.write(PASSWORD + "\n")
        cls.upstream = ThreadingHTTPServer(("127.0.0.1", 0), Upstream)
        cls.upstream.daemon_threads = True
        threading.Thread(target=cls.upstream.serve_forever, daemon=True).start()
        cls.proxy, cls.port = start_proxy(cls.upstream.server_address[1], cls.work.name)

    @classmethod
    def tearDownClass(cls):
        cls.proxy.terminate()
        cls.proxy.wait(10)
        cls.upstream.shutdown()
        cls.upstream.server_close()
        cls.work.cleanup()

    def connect(self):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        self.addCleanup(conn.close)
        return conn

    def test_locations_naming_the_upstream_are_rewritten_to_the_proxy(self):
        conn = self.connect()
        cases = [
            ("/absolute", "http://127.0.0.1:%d/elsewhere/?q=1" % self.port),
            ("/foreign", "http://127.0.0.2:%d/elsewhere/" % self.upstream.server_address[1]),
            ("/relative", "/elsewhere/"),
        ]
        for path, expected in cases:
            with self.subTest(path=path):
                conn.request("PROPFIND", path, headers={"Authorization": auth()})
                response = conn.getresponse()
                response.read()
                self.assertEqual(response.status, 301)
                self.assertEqual(response.getheader("Location"), expected)

    def test_any_method_with_its_body_and_headers_over_one_connection(self):
        conn = self.connect()
        cases = [
            ("MKCALENDAR", "/alice/cal/", "<mkcalendar/>", {}),
            ("REPORT", "/alice/cal/", "<sync-collection/>", {"Depth": "1"}),
            ("PUT", "/alice/cal/a%40b.ics", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
             {"If-None-Match": "*", "Content-Type": "text/calendar"}),
            ("DELETE", "/alice/cal/a.ics", "", {"If-Match": '"e1"'}),
        ]
        for method, path, body, headers in cases:
            with self.subTest(method=method):
                conn.request(method, path, body=body.encode(),
                             headers=dict(headers, Authorization=auth(), Connection="X-Private",
                                          **{"X-Private": "hop"}))
                response = conn.getresponse()
                seen = json.loads(response.read())
                self.assertEqual(response.status, 207)
                self.assertEqual((seen["method"], seen["path"], seen["body"]), (method, path, body))
                for name, value in headers.items():
                    self.assertEqual(seen["headers"][name.lower()], value)
                self.assertEqual(seen["headers"]["authorization"], auth())
                self.assertEqual(seen["headers"]["host"], "127.0.0.1:%d" % self.port)
                self.assertNotIn("connection", seen["headers"])
                self.assertNotIn("x-private", seen["headers"])

    def test_a_chunked_body_arrives_whole(self):
        conn = self.connect()
        parts = [b"BEGIN:VCALENDAR\r\n", b"X" * 70000, b"END:VCALENDAR\r\n"]
        conn.request("PUT", "/alice/cal/big.ics", body=iter(parts), encode_chunked=True,
                     headers={"Authorization": auth(), "Transfer-Encoding": "chunked"})
        response = conn.getresponse()
        seen = json.loads(response.read())
        self.assertEqual(response.status, 207)
        self.assertEqual(seen["body"], b"".join(parts).decode())
        self.assertEqual(seen["headers"]["content-length"], str(len(b"".join(parts))))
        self.assertNotIn("transfer-encoding", seen["headers"])

    def test_wrong_credentials_are_refused_and_not_forwarded(self):
        conn = self.connect()
        for given in [auth("wrong"), auth(PASSWORD + "x"), "Basic !!!", None]:
            with self.subTest(given=given):
                headers = {"Authorization": given} if given else {}
                conn.request("PUT", "/alice/cal/a.ics", body=b"data", headers=headers)
                response = conn.getresponse()
                text = response.read()
                self.assertEqual(response.status, 401)
                self.assertEqual(response.getheader("WWW-Authenticate"),
                                 'Basic realm="Morvisto test server"')
                self.assertNotIn(b"data", text)

    def test_a_gone_upstream_is_answered_502(self):
        gone = ThreadingHTTPServer(("127.0.0.1", 0), Upstream)
        gone_port = gone.server_address[1]
        gone.server_close()
        proxy, port = start_proxy(gone_port, self.work.name)
        try:
            conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            conn.request("PROPFIND", "/", headers={"Authorization": auth()})
            self.assertEqual(conn.getresponse().status, 502)
            conn.close()
        finally:
            proxy.terminate()
            proxy.wait(10)

    def test_the_proxy_ends_with_the_process_it_watches(self):
        watched = subprocess.Popen(["sleep", "60"])
        proxy, _ = start_proxy(self.upstream.server_address[1], self.work.name,
                               "--exit-with", str(watched.pid))
        try:
            time.sleep(0.7)
            self.assertIsNone(proxy.poll())
            watched.kill()
            watched.wait()
            self.assertEqual(proxy.wait(10), 0)
        finally:
            if proxy.poll() is None:
                proxy.kill()
            watched.kill()


if __name__ == "__main__":
    unittest.main()
