; A lift or carrier arrives.
; loudness -22
$CORRIDOR
i "Thump"    0     0.3   0    110 40 3               ; buffers
i "Strike"   0     0.45  -4   128 $PLATE             ; deck
i "Scatter"  0.04  0.25  -15  600 1500 $PLATE 4 0.1  ; chains
i "Noise"    0.08  0.55  -15  4200 2200 0.8 0.1      ; brake
i "Strike"   0.2   1.1   -12  880 $BELL              ; bell
