# Synthesises the recipe IN as the MP3 file OUT. A recipe is a chain of SoX effects, one to a line.

file(STRINGS ${IN} effects REGEX "^[^#]")
string(REPLACE " " ";" effects "${effects}")
list(APPEND effects pad 0 0.05)  # decoders drop the last MP3 frame; let it be a silent one
execute_process(COMMAND ${SOX} -R --rate 44100 --null --channels 1 --compression 128 ${OUT} ${effects}
                COMMAND_ERROR_IS_FATAL ANY)
