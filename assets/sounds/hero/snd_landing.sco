; The hero lands on steel.
; loudness -27
$NEAR
i "Thump"    0     0.16  -1   140 52 2                ; weight
i "Strike"   0     0.24  -6   235 $PLATE              ; deck plate
i "Scatter"  0.03  0.1   -15  900 2000 $SHELL 3 0.05  ; joints
i "Noise"    0.04  0.16  -21  3800 2200 0.8 0.2       ; dampers
