; An item is broken up.
; loudness -23
$NEAR
i "Thump"    0    0.11  -3  210 75 2.5               ; press
i "Rattle"   0    0.08  -1  690 $SHELL 60 45 0.06 0  ; crunch
i "Crackle"  0    0.2   -6  2700 1600 120 0
i "Scatter"  0.1  0.32  -9  1400 3600 $PIPE 7 0.1    ; parts
