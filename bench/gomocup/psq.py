"""Games as Piskvork records (.psq), which the game's window opens for review: a first line
"Piskvorky 15x15, 0:0, 1", a line "x,y,milliseconds" per stone counted from 1, then the
engines and the result, which readers skip."""

import os


def write_psq(folder, number, result, size, black_name, white_name):
    os.makedirs(folder, exist_ok=True)
    lines = [f"Piskvorky {size}x{size}, 0:0, 1"]
    for (x, y), elapsed in zip(result.moves, result.move_times):
        lines.append(f"{x + 1},{y + 1},{round(elapsed or 0)}")
    lines += [f"black: {black_name}", f"white: {white_name}", f"result: {result.result_text()} {result.reason}"]
    path = os.path.join(folder, f"game{number:04d}.psq")
    with open(path, "w", newline="\r\n") as record:
        record.write("\n".join(lines) + "\n")
    return path
