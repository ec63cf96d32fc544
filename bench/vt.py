# A small screen emulator for what ncurses sends to an xterm-256color terminal: cursor moves, erases,
# repeats, scrolling and UTF-8 text. It keeps characters only, so the bench can tell which screen is up.
import codecs

ESC = "\x1b"

# DEC special graphics, for a line-drawing character set chosen with ESC ( 0.
DEC_GRAPHICS = dict(zip("jklmnqtuvwx`a~", "┘┐┌└┼─├┤┴┬│◆▒·"))


class Screen:
    def __init__(self, columns=80, rows=25):
        self.columns = columns
        self.rows = rows
        self.cells = [[" "] * columns for _ in range(rows)]
        self.x = 0
        self.y = 0
        self.wrap_pending = False
        self.top = 0
        self.bottom = rows - 1
        self.graphics = False
        self.last = " "
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self.state = "text"
        self.params = ""

    def row(self, y):
        """Row y (1-based) as a string."""
        return "".join(self.cells[y - 1])

    def text(self):
        return "\n".join(self.row(y) for y in range(1, self.rows + 1))

    def shows(self, text, y, x):
        """True when text stands at row y, column x (1-based)."""
        return self.row(y)[x - 1:].startswith(text)

    def contains(self, needle):
        return self.count(needle) > 0

    def count(self, needle):
        """The number of rows holding needle."""
        return sum(needle in self.row(y) for y in range(1, self.rows + 1))

    def feed(self, data):
        for ch in self.decoder.decode(data):
            self._char(ch)

    def _char(self, ch):
        if self.state == "text":
            if ch == ESC:
                self.state = "escape"
            elif ch >= " " and ch != "\x7f":
                self._print(ch)
            else:
                self._control(ch)
        elif self.state == "escape":
            self._escape(ch)
        elif self.state == "csi":
            if "0" <= ch <= "?" or " " <= ch <= "/":
                self.params += ch
            else:
                self.state = "text"
                self._csi(ch, self.params)
        elif self.state == "osc":
            if ch == "\x07":
                self.state = "text"
            elif ch == ESC:
                self.state = "osc-escape"
        elif self.state == "osc-escape":
            self.state = "text" if ch == "\\" else "osc"
        elif self.state == "charset":
            self.graphics = ch == "0"
            self.state = "text"
        elif self.state == "skip-one":
            self.state = "text"

    def _escape(self, ch):
        self.state = "text"
        if ch == "[":
            self.state, self.params = "csi", ""
        elif ch == "]":
            self.state = "osc"
        elif ch == "(":
            self.state = "charset"
        elif ch in ")*+#":
            self.state = "skip-one"
        elif ch == "M":
            self._reverse_index()
        elif ch == "D":
            self._index()
        elif ch == "E":
            self.x = 0
            self._index()
        elif ch == "c":
            self.__init__(self.columns, self.rows)

    def _control(self, ch):
        if ch == "\r":
            self.x, self.wrap_pending = 0, False
        elif ch in "\n\x0b\x0c":
            self.wrap_pending = False
            self._index()
        elif ch == "\b":
            self.x, self.wrap_pending = max(0, self.x - 1), False
        elif ch == "\t":
            self.x = min(self.columns - 1, (self.x // 8 + 1) * 8)

    def _print(self, ch):
        if self.graphics:
            ch = DEC_GRAPHICS.get(ch, ch)
        if self.wrap_pending:
            self.x, self.wrap_pending = 0, False
            self._index()
        self.cells[self.y][self.x] = ch
        self.last = ch
        if self.x == self.columns - 1:
            self.wrap_pending = True
        else:
            self.x += 1

    def _index(self):
        if self.y == self.bottom:
            self._scroll_up(1)
        elif self.y < self.rows - 1:
            self.y += 1

    def _reverse_index(self):
        if self.y == self.top:
            self._scroll_down(1)
        elif self.y > 0:
            self.y -= 1

    def _scroll_up(self, n):
        for _ in range(n):
            del self.cells[self.top]
            self.cells.insert(self.bottom, [" "] * self.columns)

    def _scroll_down(self, n):
        for _ in range(n):
            del self.cells[self.bottom]
            self.cells.insert(self.top, [" "] * self.columns)

    def _move(self, x, y):
        self.x = min(max(x, 0), self.columns - 1)
        self.y = min(max(y, 0), self.rows - 1)
        self.wrap_pending = False

    def _blank(self, y, x1, x2):
        for x in range(x1, x2):
            self.cells[y][x] = " "

    def _csi(self, final, params):
        if params.startswith("?") or params.startswith(">") or params.startswith("="):
            return
        numbers = [int(f) if f.isdigit() else 0 for f in params.split(";")]
        n = max(numbers[0], 1)
        if final in "Hf":
            row = numbers[0] or 1
            col = numbers[1] if len(numbers) > 1 and numbers[1] else 1
            self._move(col - 1, row - 1)
        elif final == "A":
            self._move(self.x, self.y - n)
        elif final in "Be":
            self._move(self.x, self.y + n)
        elif final in "Ca":
            self._move(self.x + n, self.y)
        elif final == "D":
            self._move(self.x - n, self.y)
        elif final in "G`":
            self._move(n - 1, self.y)
        elif final == "d":
            self._move(self.x, n - 1)
        elif final == "X":
            self._blank(self.y, self.x, min(self.columns, self.x + n))
        elif final == "K":
            mode = numbers[0]
            x1, x2 = {0: (self.x, self.columns), 1: (0, self.x + 1)}.get(mode, (0, self.columns))
            self._blank(self.y, x1, x2)
        elif final == "J":
            self._erase_display(numbers[0])
        elif final == "b":
            for _ in range(n):
                self._print(self.last)
        elif final == "@":
            line = self.cells[self.y]
            line[self.x:self.x] = [" "] * n
            del line[self.columns:]
        elif final == "P":
            line = self.cells[self.y]
            del line[self.x:self.x + n]
            line.extend([" "] * (self.columns - len(line)))
        elif final in "LM":
            if self.top <= self.y <= self.bottom:
                saved_top, self.top = self.top, self.y
                (self._scroll_down if final == "L" else self._scroll_up)(n)
                self.top = saved_top
        elif final == "S":
            self._scroll_up(n)
        elif final == "T":
            self._scroll_down(n)
        elif final == "r":
            top = numbers[0] or 1
            bottom = numbers[1] if len(numbers) > 1 and numbers[1] else self.rows
            self.top, self.bottom = top - 1, min(bottom, self.rows) - 1
            self._move(0, 0)

    def _erase_display(self, mode):
        if mode == 0:
            self._blank(self.y, self.x, self.columns)
            for y in range(self.y + 1, self.rows):
                self._blank(y, 0, self.columns)
        elif mode == 1:
            for y in range(self.y):
                self._blank(y, 0, self.columns)
            self._blank(self.y, 0, self.x + 1)
        else:
            for y in range(self.rows):
                self._blank(y, 0, self.columns)
