# A small HTTP server for the tests of the downloads: it serves the files of
# one folder on 127.0.0.1 (a free port, printed on the first line of its
# output), logs every path asked for, and stops by itself after a time limit
# or when the test program that started it is gone.
#
#   httpserver.py FOLDER LOGFILE GATEFILE SECONDS
#
#   /NAME             the file, with Content-Length
#   /nolength/NAME    the file without Content-Length, closed at its end
#   /stream           512 bytes every 20 ms until the client goes
#   /gate             2048 bytes, then nothing until GATEFILE exists; closed
#   /endless          as fast as the client takes, until it goes
#   /trickle          16 bytes every 100 ms until the client goes
#   /mute             no answer at all, until the time limit
#   /loop             a redirect to itself, without end
#   /claims2g         a Content-Length of 2 GB, then 4096 bytes and closed
#   /trickle-NAME     as /trickle, for any NAME
import http.server, os, sys, threading, time, urllib.parse

folder, logfile, gatefile, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
parent = os.getppid()
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = urllib.parse.unquote(self.path.split("?")[0])
        with lock, open(logfile, "a") as log:
            log.write(path + "\n")
        try:
            if path == "/stream":
                return self.stream()
            if path == "/gate":
                return self.gate()
            if path == "/endless":
                return self.stream(b"e" * 65536, 0)
            if path == "/trickle" or path.startswith("/trickle-"):
                return self.stream(b"t" * 16, 0.1)
            if path == "/mute":
                end = time.time() + seconds
                while time.time() < end:
                    time.sleep(0.05)
                return
            if path == "/loop":
                self.send_response(302)
                self.send_header("Location", "/loop")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if path == "/claims2g":
                self.send_response(200)
                self.send_header("Content-Length", str(2 << 30))
                self.end_headers()
                self.wfile.write(b"c" * 4096)
                return
            length = True
            if path.startswith("/nolength/"):
                length, path = False, path[len("/nolength"):]
            name = os.path.realpath(os.path.join(folder, path.lstrip("/")))
            if not name.startswith(os.path.realpath(folder) + os.sep) or not os.path.isfile(name):
                self.send_error(404)
                return
            with open(name, "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            if length:
                self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def stream(self, block=b"s" * 512, pause=0.02):
        self.send_response(200)
        self.end_headers()
        end = time.time() + seconds
        while time.time() < end:
            self.wfile.write(block)
            self.wfile.flush()
            if pause:
                time.sleep(pause)

    def gate(self):
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b"g" * 2048)
        self.wfile.flush()
        end = time.time() + seconds
        while not os.path.exists(gatefile) and time.time() < end:
            time.sleep(0.01)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
end = time.time() + seconds
while time.time() < end and os.getppid() == parent:
    time.sleep(0.2)
os._exit(0)
