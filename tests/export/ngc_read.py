"""Reads a G-code program with LinuxCNC's own interpreter, as its preview does,
on a machine of the axes named (xyuv: LinuxCNC's hot-wire configurations,
xyza: a four-axis machine), and prints as JSON the error it stops at, if any,
the feed rates set, every straight move, in millimetres (A as written), and
every comment, with the number of the line it was read on, counting from 1."""
import json
import sys

import gcode

MASKS = {"xyuv": 0x01 | 0x02 | 0x40 | 0x80, "xyza": 0x01 | 0x02 | 0x04 | 0x08}
MM_PER_INCH = 25.4


class Canon:
    def __init__(self, mask):
        self.mask = mask
        self.moves = []
        self.feeds = []
        self.parameter_file = ""
        self.comments = []
        self.line = 0

    def get_axis_mask(self):
        return self.mask

    def get_external_angular_units(self):
        return 1.0

    def get_external_length_units(self):
        return 1.0 / MM_PER_INCH

    def get_block_delete(self):
        return False

    def get_tool(self, pocket):
        return (-1,) + (0.0,) * 12 + (0,)

    def check_abort(self):
        return False

    def set_feed_rate(self, rate):
        self.feeds.append(rate * MM_PER_INCH)

    def move(self, kind, x, y, z, a, b, c, u, v, w):
        self.moves.append({"kind": kind, "x": x * MM_PER_INCH, "y": y * MM_PER_INCH, "z": z * MM_PER_INCH,
                           "a": a, "u": u * MM_PER_INCH, "v": v * MM_PER_INCH})

    def straight_feed(self, *position):
        self.move("feed", *position)

    def straight_traverse(self, *position):
        self.move("rapid", *position)

    def next_line(self, state):
        self.line = state.sequence_number

    def comment(self, text):
        self.comments.append({"line": self.line, "text": text})

    def __getattr__(self, name):
        # Every other call of the interpreter's (units, planes, messages) is
        # taken and passes: a machine without them.
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args, **kwargs: None


canon = Canon(MASKS[sys.argv[2]])
result, line = gcode.parse(sys.argv[1], canon, "", "")
error = gcode.strerror(result) if result > gcode.MIN_ERROR else None
print(json.dumps({"error": error, "line": line, "feeds": canon.feeds, "moves": canon.moves,
                  "comments": canon.comments}))
