; The hero jumps.
; loudness -27
$NEAR
i "Thump"   0     0.09  -5   150 90 1.5      ; push
i "Strike"  0     0.06  -13  620 $PLATE      ; piston let go
i "Servo"   0     0.17  -8   210 620 1300    ; legs
i "Noise"   0.01  0.22  -13  900 3400 1 0.2  ; puff of air
