"""Reads the game picture from a screenshot: where the game area is, the sky bands, the ridge, the ground
profile and the two ships, using only the colours the game draws with."""

GAME_WIDTH = 785
GAME_HEIGHT = 372
SPRITE = 32

BLACK = (0, 0, 0)
RIDGE = (80, 80, 80)
SILHOUETTE = (79, 79, 79)
GROUND = (90, 140, 90)
WHITE = (255, 255, 255)
TREE_COLOURS = {(128, 128, 64), (0, 128, 0), (128, 64, 0), (0, 96, 48), (128, 128, 0)}
BALL_FILLS = {(255, 0, 0), (127, 127, 0)}
SHOT_COLOURS = BALL_FILLS | {(0, 127, 0)}
MAST, OUTLINE = (128, 0, 0), (128, 128, 128)
SHIP_OWN = {1: {(255, 128, 64), (0, 128, 128)}, 2: {(0, 128, 255), (0, 0, 255)}}


def band(y):
    """The sky's colour at row y of the game area."""
    return (10, 10, 50 + 8 * (y // 15))


SKY = {band(y) for y in range(0, 26 * 15, 15)}
# What may stand right on the ground outline and hide it: trees and the ships' hulls.
COVER = {BLACK} | TREE_COLOURS | {OUTLINE} | SHIP_OWN[1] | SHIP_OWN[2]
PALETTE = SKY | {BLACK, RIDGE, SILHOUETTE, GROUND, WHITE, MAST, OUTLINE} | TREE_COLOURS | SHOT_COLOURS \
    | SHIP_OWN[1] | SHIP_OWN[2]


def locate(picture):
    """(left, top) of the game area in a window screenshot: the first row that the top sky band crosses from
    side to side, as nothing of the game covers it at the start of a game. None when no game area shows."""
    needle = bytes(band(0)) * GAME_WIDTH
    i = picture.data.find(needle)
    while i >= 0 and i % 3:
        i = picture.data.find(needle, i + 1)
    if i < 0:
        return None
    return (i // 3) % picture.width, (i // 3) // picture.width


def shows_game(picture, origin):
    """Whether the game area is on screen at a known place: its top band mostly there, whatever flies."""
    left, top = origin
    if top >= picture.height or left + GAME_WIDTH > picture.width:
        return False
    row = picture.row(top, left, left + GAME_WIDTH)
    return sum(tuple(row[i:i + 3]) == band(0) for i in range(0, len(row), 3)) > GAME_WIDTH * 3 // 4


class Scene:
    """The game area cut out of a window screenshot."""

    def __init__(self, picture, origin):
        self.window = picture
        self.left, self.top = origin
        self.width = min(GAME_WIDTH, picture.width - self.left)
        self.height = min(GAME_HEIGHT, picture.height - self.top)
        self.area = picture.crop(self.left, self.top, self.width, self.height)

    def pixel(self, x, y):
        return self.area.pixel(x, y)

    def size_problems(self):
        """The game area is exactly 785 x 372: the top band runs the whole width and stops there, and the ground
        ends on the last row."""
        problems = []
        row = self.window.row(self.top)
        run = 0
        while self.left + run < self.window.width and tuple(row[(self.left + run) * 3:(self.left + run) * 3 + 3]) \
                == band(0):
            run += 1
        if run != GAME_WIDTH:
            problems.append(f"the top sky band at row {self.top} runs {run} pixels from column {self.left}, "
                            f"not {GAME_WIDTH}")
        last = self.top + GAME_HEIGHT - 1
        if last >= self.window.height:
            problems.append(f"the window ends {self.window.height - self.top} rows below the game area's top")
            return problems
        below = self.top + GAME_HEIGHT
        ground_last = sum(self.window.pixel(self.left + x, last) == GROUND for x in range(1, GAME_WIDTH))
        if ground_last < GAME_WIDTH - 40:
            problems.append(f"only {ground_last} ground pixels on the game area's last row {last}")
        if below < self.window.height:
            ground_below = sum(self.window.pixel(self.left + x, below) == GROUND for x in range(1, GAME_WIDTH))
            if ground_below > 40:
                problems.append(f"{ground_below} ground pixels on row {below}, below the game area")
        return problems

    def ground_top(self, x):
        """The top row of the ground fill under column x: the highest ground pixel of the run from the bottom
        edge up, through trees drawn over the fill, to the outline. The height itself when there is none."""
        top = self.height
        y = self.height - 1
        while y >= 0:
            c = self.pixel(x, y)
            if c == GROUND:
                top = y
            elif c not in TREE_COLOURS:
                break
            y -= 1
        return top

    def profile(self):
        return [self.ground_top(x) for x in range(self.width)]

    def ship(self, number):
        """The bounding box (left, top, right, bottom, inclusive) of ship 1's or ship 2's picture, found from its
        own colours plus the mast red and hull grey both ships share, or None."""
        own = SHIP_OWN[number]
        xs, ys = [], []
        for y in range(self.height):
            row = self.area.row(y)
            for colour in own:
                needle = bytes(colour)
                i = row.find(needle)
                while i >= 0:
                    if i % 3 == 0:
                        xs.append(i // 3)
                        ys.append(y)
                    i = row.find(needle, i + 1)
        if not xs:
            return None
        left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
        shared = own | {MAST, OUTLINE}
        x0, x1 = max(0, left - SPRITE), min(self.width - 1, right + SPRITE)
        y0, y1 = max(0, top - SPRITE), min(self.height - 1, bottom + SPRITE)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.pixel(x, y) in shared:
                    left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
        return left, top, right, bottom

    def cannon(self, box):
        """The mean position of the white cannon pixels inside a ship's box, relative to its pivot (16, 16)
        from the box's top-left corner, y upwards; None when no white pixel is there."""
        left, top, right, bottom = box
        points = [(x - left - 16, top + 16 - y) for y in range(top, min(bottom, top + SPRITE - 1) + 1)
                  for x in range(left, min(right, left + SPRITE - 1) + 1) if self.pixel(x, y) == WHITE]
        if not points:
            return None
        return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))

    def standing_problem(self, box, number):
        """None when the ship's picture is 32 x 32 (cut at the right edge for ship 2) and its bottom row sits on
        the ground outline under its centre column; otherwise what is wrong."""
        left, top, right, bottom = box
        width = right - left + 1
        expected_width = min(SPRITE, self.width - left)
        if width != expected_width or bottom - top + 1 != SPRITE:
            return f"ship {number}'s picture spans columns {left}..{right}, rows {top}..{bottom}"
        centre = left + 16
        below = bottom + 1
        if below >= self.height:
            return f"ship {number}'s picture reaches the bottom edge (rows {top}..{bottom})"
        ground = self.ground_top(centre)
        column = [self.pixel(centre, y) for y in range(below, ground)]
        # The outline under the centre column; a tree drawn over the ground may cover it, but never sky.
        if not column or column[0] not in {BLACK} | TREE_COLOURS or len(column) > 40 \
                or any(c not in {BLACK} | TREE_COLOURS for c in column):
            return (f"under ship {number}'s centre column {centre} rows {below}..{ground - 1} are {column[:6]} "
                    f"(the ground fill starts at row {ground}), not the black ground outline")
        return None

    def sky_problems(self, skip_boxes=()):
        """Every column starts with the graded sky band by band from row 0 down to the first thing drawn over
        it, and nothing covers the top band."""
        problems = []
        skipped = set()
        for left, _, right, _ in skip_boxes:
            skipped.update(range(left, right + 1))
        for x in range(self.width):
            if x in skipped:
                continue
            y = 0
            while y < self.height and self.pixel(x, y) == band(y):
                y += 1
            if y < 15:
                problems.append(f"column {x} row {y} is {self.pixel(x, y)}, not the sky {band(y)}")
            elif y < self.height and self.pixel(x, y) in SKY:
                problems.append(f"column {x} row {y} is the sky colour {self.pixel(x, y)} of another band")
            if len(problems) > 5:
                break
        return problems

    def ridge_columns(self):
        """How many columns show some of the ridge; the ground may hide it anywhere it stands higher."""
        return sum(any(self.pixel(x, y) == RIDGE for y in range(self.height)) for x in range(self.width))

    def layer_problems(self):
        """Only the game's own colours appear; wherever the ridge shows, its top edge is outlined (or a tree
        stands there), never bare against the sky, and it stays above the ground; each column's ground fill
        reaches the bottom edge under a black outline."""
        problems = []
        strange = {}
        for y in range(self.height):
            for x in range(self.width):
                c = self.pixel(x, y)
                if c not in PALETTE:
                    strange.setdefault(c, (x, y))
        if strange:
            problems.append(f"{len(strange)} colours the game does not draw with, e.g. "
                            f"{list(strange.items())[:4]} (colour: first column, row)")
        for x in range(1, self.width):
            top = self.ground_top(x)
            ridge = [y for y in range(top) if self.pixel(x, y) == RIDGE]
            if ridge and self.pixel(x, ridge[0] - 1) in SKY:
                problems.append(f"column {x}: the ridge starts at row {ridge[0]} right under the sky, unoutlined")
            if any(self.pixel(x, y) == RIDGE for y in range(top, self.height)):
                problems.append(f"column {x}: the ridge grey shows below the ground's top at row {top}")
            if top > self.height - 9:
                problems.append(f"column {x}: the ground fill starts at row {top}, less than 9 rows high")
            elif self.pixel(x, top - 1) not in COVER:
                problems.append(f"column {x}: above the ground fill (row {top - 1}) is {self.pixel(x, top - 1)}, "
                                f"not the black outline")
            if len(problems) > 5:
                break
        return problems
