# Copies the scene file IN to OUT, with the palette's colours in place of their @names@.

set(ground "#B9C8D2")
set(hollow "#ADBDC9")
set(ink "#1C2B41")
set(quiet "#51647C")
set(pale "#DFE7ED")
set(white "#FFFFFF")
set(teal "#0B8F82")
set(deepTeal "#07554E")
set(blue "#1F74D0")
set(yellow "#FFCE3A")

# These two carry the games' rules, and are used for nothing else.
set(purple "#9600FF")
set(orange "#FF9600")

file(READ ${IN} scene)
string(CONFIGURE "${scene}" scene @ONLY)
file(WRITE ${OUT} "${scene}")
