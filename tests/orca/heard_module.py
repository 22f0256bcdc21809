#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech-dispatcher output module that speaks nothing and writes down
everything it is given to say, for the Orca scenarios to read back.

speech-dispatcher starts it as `heard_module.py CONFIG` and talks to it over
stdin and stdout in its module protocol. Each utterance becomes one JSON line
in the file that the environment variable VELMIRA_HEARD names, with the kind
(SPEAK, CHAR, KEY, SOUND_ICON), the language last set, the plain text and
the time it arrived (seconds since the epoch, for timing the speech). No
shell ever sees the text: it goes from the pipe to the file as data.
"""

import html
import json
import os
import re
import sys
import time

TAG = re.compile(r"<[^>]*>")


def reply(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def read_block():
    """The lines up to the closing dot; a doubled leading dot is undone."""
    lines = []
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line == ".":
            break
        lines.append(line[1:] if line.startswith("..") else line)
    return lines


def plain(ssml):
    return html.unescape(TAG.sub("", ssml)).strip()


def main():
    out = open(os.environ["VELMIRA_HEARD"], "a", encoding="utf-8")
    settings = {}
    for line in sys.stdin:
        command = line.strip()
        if command == "INIT":
            reply("299-heard: ready")
            reply("299 OK LOADED SUCCESSFULLY")
        elif command in ("AUDIO", "SET", "LOGLEVEL"):
            reply({"AUDIO": "207 OK RECEIVING AUDIO SETTINGS",
                   "SET": "203 OK RECEIVING SETTINGS",
                   "LOGLEVEL": "207 OK RECEIVING LOGLEVEL SETTINGS"}[command])
            for item in read_block():
                name, _, value = item.partition("=")
                settings[name] = value
            reply({"AUDIO": "203 OK AUDIO INITIALIZED",
                   "SET": "203 OK SETTINGS RECEIVED",
                   "LOGLEVEL": "203 OK LOGLEVEL SET"}[command])
        elif command in ("SPEAK", "CHAR", "KEY", "SOUND_ICON"):
            reply("202 OK RECEIVING MESSAGE")
            text = "\n".join(read_block())
            arrived = time.time()
            if command == "SPEAK":
                text = plain(text)
            out.write(json.dumps({"kind": command, "language": settings.get("language"),
                                  "text": text, "time": arrived}, ensure_ascii=False) + "\n")
            out.flush()
            reply("200 OK SPEAKING")
            reply("701 BEGIN")
            reply("702 END")
        elif command in ("STOP", "PAUSE"):
            pass  # nothing is playing; no reply is due
        elif command.startswith("DEBUG"):
            reply("200 OK DEBUGGING")
        elif command == "LIST VOICES":
            reply("200-heard\tbg\tnone")
            reply("200-heard\ten\tnone")
            reply("200 OK VOICE LIST SENT")
        elif command == "QUIT":
            reply("210 OK QUIT")
            return
        else:
            reply("300 ERR UNKNOWN COMMAND")


if __name__ == "__main__":
    main()
