#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A calendar server that answers badly on purpose, for the sync's bad-input tests: one calendar
# at /cal/, and one way of answering wrongly, chosen by the first argument. Listens on
# 127.0.0.1 at a free port, which it writes to the file named by the second argument. Ends
# when its parent does not read it any more (stdin closed) or when it is killed.
import http.server
import socketserver
import sys
import threading
import time

SCENARIO = sys.argv[1]
PORT_FILE = sys.argv[2]

GOOD = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:good@x\r\n"
        "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270115\r\nSUMMARY:Good\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n")


def response(href, etag=None, data=None):
    props = ""
    if etag is not None:
        props += "<d:getetag>%s</d:getetag>" % etag
    if data is not None:
        props += "<c:calendar-data>%s</c:calendar-data>" % (
            data.replace("&", "&amp;").replace("<", "&lt;"))
    return ("<d:response><d:href>%s</d:href><d:propstat><d:prop>%s</d:prop>"
            "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" % (href, props))


def multistatus(body):
    return ("<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">%s</d:multistatus>" % body)


# What the calendar holds in each scenario: href -> (ETag or None, body).
MEMBERS = {
    "outside": {"/cal/good.ics": ('"g1"', GOOD), "/elsewhere/x.ics": ('"x"', GOOD),
                "http://other.example/cal/y.ics": ('"y"', GOOD)},
    "noetag": {"/cal/good.ics": (None, GOOD)},
    "unreadable": {"/cal/good.ics": ('"g1"', GOOD),
                   "/cal/bad.ics": ('"b1"', "BEGIN:VCALENDAR\r\nthis is no calendar at all")},
    "huge": {"/cal/good.ics": ('"g1"', GOOD.replace("Good", "G" * (2 << 20)))},
    "paged": {"/cal/good.ics": ('"g1"', GOOD),
              "/cal/two.ics": ('"t2"', GOOD.replace("good@x", "two@x").replace("20270115", "20270116"))},
}.get(SCENARIO, {"/cal/good.ics": ('"g1"', GOOD)})


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body=b"", headers=()):
        if isinstance(body, str):
            body = body.encode()
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        return self.rfile.read(length).decode("utf-8", "replace")

    def answer(self):
        body = self.read_body()
        if SCENARIO == "stall":
            time.sleep(3600)
        if SCENARIO == "redirect":
            self.send(301, "", [("Location", "http://127.0.0.2:%d/cal/" % self.server.server_port)])
            return
        listing = self.command == "REPORT" or self.headers.get("Depth") == "1"
        if SCENARIO == "notxml" and listing:
            self.send(207, "this <is not> XML at all &", [("Content-Type", "application/xml")])
            return
        xml = [("Content-Type", "application/xml; charset=utf-8")]
        if SCENARIO == "elsewhere":
            # No calendar here, and a principal on another host.
            self.send(207, multistatus(
                "<d:response><d:href>%s</d:href><d:propstat><d:prop><d:current-user-principal>"
                "<d:href>http://127.0.0.2:%d/principal/</d:href></d:current-user-principal>"
                "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
                % (self.path, self.server.server_port)), xml)
            return
        if self.command == "PROPFIND" and self.headers.get("Depth") == "0":
            self.send(207, multistatus(
                "<d:response><d:href>/cal/</d:href><d:propstat><d:prop><d:resourcetype>"
                "<d:collection/><c:calendar/></d:resourcetype></d:prop>"
                "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"), xml)
        elif self.command == "PROPFIND":
            items = "".join(response(h, e) for h, (e, _) in MEMBERS.items())
            self.send(207, multistatus(response("/cal/") + items), xml)
        elif self.command == "REPORT" and "sync-collection" in body and SCENARIO == "paged":
            # Two members, one per answer: the first answer is cut short (507) and names the
            # token to go on from.
            if "<d:sync-token>page-2</d:sync-token>" in body:
                self.send(207, multistatus(response("/cal/two.ics", '"t2"') +
                                           "<d:sync-token>page-3</d:sync-token>"), xml)
            elif "<d:sync-token>page-3</d:sync-token>" in body:
                self.send(207, multistatus("<d:sync-token>page-3</d:sync-token>"), xml)
            else:
                self.send(207, multistatus(
                    response("/cal/good.ics", '"g1"') +
                    "<d:response><d:href>/cal/</d:href><d:status>HTTP/1.1 507 Insufficient "
                    "Storage</d:status></d:response><d:sync-token>page-2</d:sync-token>"), xml)
        elif self.command == "REPORT" and "sync-collection" in body:
            self.send(403, "no sync-collection here")
        elif self.command == "REPORT":
            items = "".join(response(h, e, b) for h, (e, b) in MEMBERS.items() if h in body)
            self.send(207, multistatus(items), xml)
        elif self.command == "PUT" and SCENARIO == "put207":
            # A refused PUT answered as one server does: a multistatus holding the 412.
            self.send(207, multistatus("<d:response><d:href>%s</d:href><d:status>HTTP/1.1 412 "
                                       "Precondition Failed</d:status></d:response>" % self.path),
                      xml)
        elif self.command == "PUT":
            # Kept, so that a later listing and fetch find it; "putnoetag" answers without the
            # ETag, as a server may.
            path = self.path.split("?")[0]
            MEMBERS[path] = ('"stored-%d"' % (len(MEMBERS) + 1), body)
            headers = [] if SCENARIO == "putnoetag" else [("ETag", MEMBERS[path][0])]
            self.send(201, "", headers)
        else:
            self.send(405)

    do_PROPFIND = do_REPORT = do_PUT = do_GET = do_DELETE = answer


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
with open(PORT_FILE + ".tmp", "w") as f:
    f.write(str(server.server_port))
import os
os.rename(PORT_FILE + ".tmp", PORT_FILE)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()  # until the test ends
