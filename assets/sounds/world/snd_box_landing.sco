; A box lands.
; loudness -25
$NEAR
i "Thump"   0     0.17  0    125 50 2          ; weight
i "Strike"  0     0.2   -3   132 $WOOD         ; side
i "Strike"  0.08  0.12  -11  176 $WOOD         ; other corner
i "Noise"   0.01  0.25  -19  1100 500 1.2 0.1  ; dust
