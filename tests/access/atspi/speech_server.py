"""A stand-in for Speech Dispatcher: a server of its speech protocol, SSIP, on
a socket of its own, which answers a client such as Orca as the real server
would and keeps every text it is asked to speak, as it comes. Clients find it
through SPEECHD_ADDRESS=unix_socket:PATH. A request to stop speaking is
kept too, in its place among the texts, as SPEECH_CUT: whatever a real
server was still saying or had waiting is lost there."""

import html
import os
import queue
import re
import socket
import threading
import time

NEWLINE = b"\r\n"
SPEECH_CUT = "[speech cut]"

# Answers with data, by command; every other command is simply acknowledged.
ANSWERS = {
    ("HISTORY", "GET", "CLIENT_ID"): (240, ["1"], "OK CLIENT ID SENT"),
    ("LIST", "OUTPUT_MODULES"): (250, ["stand-in"], "OK MODULE LIST SENT"),
    ("LIST", "SYNTHESIS_VOICES"): (249, [], "OK VOICE LIST SENT"),
    ("LIST", "VOICES"): (249, ["MALE1"], "OK VOICE LIST SENT"),
}


def plain(text):
    """The text of an utterance, without SSML's marks and escapes."""
    return html.unescape(re.sub(r"<[^>]*>", "", text)).strip()


class SpeechServer:
    def __init__(self, path):
        self.path = path
        self.utterances = queue.Queue()  # (time.time() when it came, text)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen()
        self.messages = 0
        threading.Thread(target=self.accept, daemon=True).start()

    @property
    def address(self):
        return "unix_socket:" + self.path

    def close(self):
        self.listener.close()
        if os.path.exists(self.path):
            os.unlink(self.path)

    def accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(connection,), daemon=True).start()

    def serve(self, connection):
        reader = connection.makefile("rb")
        speaking = False
        text = []
        for raw in reader:
            line = raw.rstrip(b"\r\n").decode("utf-8", "replace")
            if speaking:
                if line == ".":
                    speaking = False
                    self.said("\n".join(text))
                    self.reply(connection, 225, [str(self.next_message())], "OK MESSAGE QUEUED")
                else:
                    text.append(line[1:] if line.startswith("..") else line)
                continue
            words = line.split(" ")
            command = words[0].upper()
            if command == "SPEAK":
                speaking, text = True, []
                self.reply(connection, 230, [], "OK RECEIVING DATA")
            elif command in ("CHAR", "KEY", "SOUND_ICON"):
                self.said(" ".join(words[1:]))
                self.reply(connection, 225, [str(self.next_message())], "OK MESSAGE QUEUED")
            elif command in ("CANCEL", "STOP"):
                self.utterances.put((time.time(), SPEECH_CUT))
                self.reply(connection, 210, [], "OK CANCELED")
            elif command == "QUIT":
                self.reply(connection, 231, [], "HAPPY HACKING")
                break
            elif command == "GET":
                self.reply(connection, 251, ["0"], "OK GET RETURNED")
            else:
                code, data, message = ANSWERS.get(tuple(word.upper() for word in words), (200, [], "OK"))
                self.reply(connection, code, data, message)
        connection.close()

    def next_message(self):
        self.messages += 1
        return self.messages

    def said(self, text):
        self.utterances.put((time.time(), plain(text)))

    @staticmethod
    def reply(connection, code, data, message):
        lines = ["%d-%s" % (code, item) for item in data] + ["%d %s" % (code, message)]
        connection.sendall(b"".join(line.encode("utf-8") + NEWLINE for line in lines))
