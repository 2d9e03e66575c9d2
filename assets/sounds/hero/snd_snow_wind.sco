; The wind of the snow zones.
; loudness -31, loop 12, stereo
$STEADY
i "Air"  0  12  -3   260 1.2 0.1667 0.5    ; body
i "Air"  0  12  -8   640 0.12 0.25 0.7     ; howl
i "Air"  0  12  -13  1050 0.06 0.0833 0.9  ; whistle
i "Air"  0  12  -17  3400 1 0.3333 0.7     ; blown snow
